/*
 * Checks the SDL renderer against reference pictures, pixel by pixel, and by counting the text
 * images it holds. One test plays the real game by taps and clock frames and compares partial
 * redraws with full ones; the others put single objects on a stage without a game. Time comes from
 * the test, through the platform's clock or as an argument to layOut, so nothing waits in real
 * time.
 */
#include "platform/backend/sdl/Renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/support/QuietPlatform.h"
#include "shell/Mainclass.h"
#include "support/TempDir.h"
#include "window/Picture.h"

using namespace plat;

namespace {

using testsupport::Picture;

struct Game {
    testsupport::TempDir store;
    std::ostringstream out;
    // Declared after `store` and `out` because its options are built from both, and so destroyed
    // before them: the folder and the stream outlast the platform.
    Platform p{[this] {
        PlatformOptions o;
        o.out = &out;
        o.seed = 1;
        o.storeDir = store.path();
        o.adsLoadMs = -1;
        return o;
    }()};
    Game() {
        shell::defineSettings(p.settings);
        game::assemble(p);
        game::start(p);
    }
    // Press and release on the object at that path from the game, as the driver's tap.
    bool tap(const std::string& path) {
        // "bgClip" is the room the shell shows; any other path starts at the shell.
        auto root = p.game.lock();
        // The locked pointers are held to the end of the function, so the room and the root stay
        // alive while their handlers run.
        auto room = shell::shellOf(p)->bgClip.lock();
        std::istringstream parts(path);
        std::string name;
        std::getline(parts, name, '.');
        // For "bgClip.clock_mc.thing1" the walk starts at the room, then takes clock_mc and thing1
        // from it; a name not found ends it with null and the tap returns false.
        DisplayObject* o = name == "bgClip" ? room.get() : root->child(name);
        while (o && std::getline(parts, name, '.')) o = o->child(name);
        if (!o) return false;
        // Taken once, so the release lands where the press did even if the press moves the object.
        Point at = o->boundsIn(nullptr).centre();
        p.stage->pointerDown(at);
        p.stage->pointerUp(at);
        return true;
    }
};

// A platform with no game, and the fonts, for pictures of a few objects.
struct Bare : QuietPlatform {
    sdl::FontSet fonts;
    std::string why;
    // Has to stay below `fonts` and `why`, as its initializer uses both.
    bool fontsOpen = fonts.open(&why);
};

}  // namespace

// Two renderers follow the same stage: one repaints only what changed on a picture it keeps, the
// other draws everything anew each frame. Whatever the first fails to repaint shows up as a
// differing pixel.
TEST(Renderer, PictureDrawnInPartsIsThePictureDrawnWhole) {
    Game g;
    sdl::FontSet fonts;
    std::string why;
    ASSERT_TRUE(fonts.open(&why)) << why;
    Picture parts, whole;
    ASSERT_TRUE(parts.renderer && whole.renderer) << SDL_GetError();
    sdl::Renderer inParts(parts.renderer.get(), fonts), asWhole(whole.renderer.get(), fonts);

    struct Step {
        const char* tap;  // empty: only time passes
        int64_t ms;
    };
    // The second entry, index 1, is the one measured below by `n == 1`, so a step put in front of
    // it would shift the measurement to another page.
    std::vector<Step> steps = {{"", 4600},                    // the preloader, then the title page
                               {"", 1500},                    // its more-games panel pulsing
                               {"gamesPanel_mc.up_mc", 700},  // the panel's list scrolling
                               {"play_btn", 500}};
    for (int i = 0; i < 9; ++i) steps.push_back({"nextlevel", 1100});  // the strip sliding to page 0
    for (Step s : std::vector<Step>{{"coml.comlevel.levl1", 800},
                                    {"gamesPanel_mc.close_mc", 1000},
                                    {"bgClip.hit1", 300},  // a zoom panel, an item taken from it
                                    {"bgClip.clock_mc", 300},
                                    {"bgClip.clock_mc.thing1", 300},
                                    {"bgClip.bck_btn", 300},
                                    {"bgClip.next_inv", 1100},  // the item strip paging
                                    {"bgClip.prev_inv", 1100},
                                    {"options", 800},
                                    {"optionsPanel.menuBtn", 1000}})
        steps.push_back(s);

    long mostDrawnOnTitle = 0;
    int frames = 0;
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const Step& s = steps[n];
        if (*s.tap) {
            ASSERT_TRUE(g.tap(s.tap)) << "nothing to tap at " << s.tap;
        }
        for (int64_t end = g.p.clock.now() + s.ms; g.p.clock.now() < end;) {
            g.p.clock.advanceOneFrame();
            ++frames;
            // When layOut reports nothing to draw, the kept picture is left alone and must still
            // equal the full one.
            if (inParts.layOut(*g.p.stage, static_cast<uint64_t>(g.p.clock.now()))) inParts.drawChanges();
            asWhole.draw(*g.p.stage);
            std::string at = parts.firstDifference(whole);
            // Stops at the first difference, since the kept picture would carry a stale pixel on
            // into later frames.
            ASSERT_EQ(at, "") << "step " << n << " (" << (*s.tap ? s.tap : "waiting") << "), frame " << frames
                              << ": the pictures differ at pixel " << at;
            if (n == 1) {
                long area = 0;
                // Sums the rectangles, so pixels shared by two of them count twice and the total
                // is never below the area really covered.
                for (const SDL_Rect& r : inParts.drawn()) area += static_cast<long>(r.w) * r.h;
                mostDrawnOnTitle = std::max(mostDrawnOnTitle, area);
            }
        }
    }
    EXPECT_EQ(shell::shellOf(g.p)->currentLabel(), "playPage") << "the way ends on the title page";
    // The pulsing arrows are all that changes there: a small part of the screen.
    EXPECT_GT(mostDrawnOnTitle, 0);
    // The bound is a twentieth of the screen; repainting the whole stage in even one frame of that
    // step would break it.
    EXPECT_LT(mostDrawnOnTitle, static_cast<long>(Stage::kWidth * Stage::kHeight / 20));
}

TEST(Renderer, TextImagesStayAWhileAndNoneIsMadeOffTheScreen) {
    Bare bare;
    ASSERT_TRUE(bare.fontsOpen) << bare.why;
    Platform& p = bare.p;
    sdl::FontSet& fonts = bare.fonts;
    Picture pic;
    sdl::Renderer painter(pic.renderer.get(), fonts);
    auto field = std::make_shared<TextField>(p);
    field->setText("seven");
    p.stage->addChild(field);
    struct Step {
        const char* what;
        std::function<void()> change;
        uint64_t at;
        std::size_t images;
    };
    // Each step builds on the field as the last one left it, and the times only go forward.
    // "seven" is last used at 0 and "eight" at 100, so both are still held at 300, while "nine"
    // gets no image off the screen. One millisecond past the keep time counted from 100, both are
    // gone; "nine" is made only when the field comes back.
    const std::vector<Step> steps = {
        {"on the screen", [] {}, 0, 1},
        {"another text", [&] { field->setText("eight"); }, 100, 2},
        {"moved far off the screen", [&] { field->setX(5000); }, 200, 2},
        {"a new text off the screen", [&] { field->setText("nine"); }, 300, 2},
        {"a while after the last use", [] {}, 100 + sdl::Renderer::kTextKeepMs + 1, 0},
        {"back on the screen", [&] { field->setX(10); }, 5000, 1},
    };
    for (const auto& s : steps) {
        s.change();
        // Layout alone is enough here: the count is read without anything being drawn.
        painter.layOut(*p.stage, s.at);
        EXPECT_EQ(painter.textImages(), s.images) << s.what;
    }
}

TEST(Renderer, OpaqueBoxesFillTheSamePixelsAsTheirTriangles) {
    // Boxes are filled as rectangles where they can be; the pixels must be those the renderer
    // gives the box's two triangles, wherever the box falls between pixels.
    struct Box {
        double x, y, w, h;
    };
    // Whole and fractional edges, a box starting left of and above the screen, and edges exactly
    // on pixel centres (640.5, 360.5). The box at 300.01, 200.99 ends at 300.61, 201.39, so it
    // contains no pixel's centre.
    const Box boxes[] = {{10, 20, 100, 50},         {10.5, 20.5, 99.5, 49.5}, {0.25, 0.75, 3.6, 2.2},
                         {-20.7, -5.3, 40.2, 30.9}, {1270.4, 700.6, 30, 30},  {300.01, 200.99, 0.6, 0.4},
                         {640.5, 360.5, 1.5, 1.5}};
    Bare bare;
    ASSERT_TRUE(bare.fontsOpen) << bare.why;
    Platform& p = bare.p;
    sdl::FontSet& fonts = bare.fonts;
    for (const Box& b : boxes) {
        auto box = std::make_shared<DisplayObject>(p);
        Look look;
        look.x = b.x;
        look.y = b.y;
        look.w = b.w;
        look.h = b.h;
        look.fill = 0x3366cc;
        box->setLook(look);
        p.stage->addChild(box);
        Picture drawn, triangles;
        sdl::Renderer(drawn.renderer.get(), fonts).draw(*p.stage);
        SDL_Renderer* r = triangles.renderer.get();
        // The whole picture is compared, so this colour has to match the backdrop that
        // Renderer::draw leaves around the box.
        SDL_SetRenderDrawColor(r, 0x1a, 0x1a, 0x1a, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        auto at = [](double x, double y) { return SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}; };
        SDL_FPoint c[4] = {at(b.x, b.y), at(b.x + b.w, b.y), at(b.x + b.w, b.y + b.h), at(b.x, b.y + b.h)};
        SDL_Vertex v[6];
        int i = 0;
        // Corners 0, 1, 2 and 0, 2, 3 make two triangles sharing the diagonal from 0 to 2; the
        // colour is the fill 0x3366cc split into its bytes.
        for (int k : {0, 1, 2, 0, 2, 3}) v[i++] = SDL_Vertex{c[k], SDL_Color{0x33, 0x66, 0xcc, 255}, {0, 0}};
        SDL_RenderGeometry(r, nullptr, v, 6, nullptr, 0);
        // Queued drawing reaches the surface by now at the latest, before its pixels are read.
        SDL_RenderPresent(r);
        EXPECT_EQ(drawn.firstDifference(triangles), "")
            << "box at " << b.x << "," << b.y << " of " << b.w << " x " << b.h;
        // Leaves the stage empty, so the next picture shows its own box alone.
        p.stage->removeChild(box.get());
    }
}
