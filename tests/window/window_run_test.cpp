// The window run on SDL's offscreen video driver, which needs no display: its picture after
// the size changes (a driver that sends no expose must still get the whole picture), and what
// it says when there is no display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Platform.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/Renderer.h"
#include "platform/backend/sdl/Window.h"
#include "platform/display/TextField.h"
#include "platform/support/QuietPlatform.h"

using namespace plat;

namespace {

// Sets (or, with null, unsets) an environment variable for the life of the object.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        // The old value is copied before the variable is changed, because setenv and unsetenv may
        // invalidate the pointer that getenv returned.
        if (const char* was = std::getenv(name)) was_ = was;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Env() {
        if (was_)
            setenv(name_, was_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty means the variable did not exist, which differs from existing with an empty value: the
    // destructor unsets it in the first case and sets it back in the second.
    std::optional<std::string> was_;
};

struct Scene : QuietPlatform {
    Scene() {
        for (int i = 0; i < 4; ++i) {
            auto box = std::make_shared<DisplayObject>(p);
            Look look;
            // The boxes start at x 100, 350, 600 and 850 and are 200 wide, so a gap of 50 stays
            // between neighbours.
            look.x = 100 + 250 * i;
            look.y = 150 + 60 * i;
            look.w = 200;
            look.h = 120;
            // Each step adds 0x20 to red and green without a carry into the next channel: the last
            // box gets 0x3366cc + 0x606000 = 0x93c6cc.
            look.fill = 0x3366cc + 0x202000 * static_cast<uint32_t>(i);
            look.outline = 0xffffff;
            look.caption = "box " + std::to_string(i);
            box->setLook(look);
            p.stage->addChild(box);
        }
        auto text = std::make_shared<TextField>(p);
        text->setText("the same picture at every size");
        text->setPosition(20, 600);
        text->setSize(600, 60);
        p.stage->addChild(text);
    }
};

// The first pixel where the window's surface differs from the picture drawn afresh at its
// size, as "x,y"; empty when none does.
std::string staleAt(SDL_Window* window, Stage& stage, sdl::FontSet& fonts) {
    // SDL owns this surface and a size change invalidates it, so it is asked for on each call and
    // not freed here.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return std::string("no surface: ") + SDL_GetError();
    // The same size and pixel format as the window's let the two pictures be compared word by
    // word.
    sdl::SurfacePtr fresh(SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format));
    sdl::RendererPtr r(SDL_CreateSoftwareRenderer(fresh.get()));
    sdl::Renderer(r.get(), fonts).draw(stage);
    for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x) {
            auto at = [x, y](const SDL_Surface* s) {
                // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels; the mask
                // leaves the top byte out of the comparison.
                return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
            };
            if (at(shown) != at(fresh.get())) return std::to_string(x) + "," + std::to_string(y);
        }
    return {};
}

SDL_Window* theWindow() {
    // SDL numbers windows upwards from 1, so a window opened after another was closed can have a
    // higher id than 1.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

}  // namespace

TEST(WindowRedraw, ASizeChangeDrawsTheWholePictureAtOnce) {
    Env video("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
    sdl::FontSet fonts;
    std::string why;
    ASSERT_TRUE(fonts.open(&why)) << why;
    struct Case {
        const char* what;
        std::function<void(SDL_Window*)> change;
    };
    const Case cases[] = {
        {"resized", [](SDL_Window* w) { SDL_SetWindowSize(w, 800, 450); }},
        {"full screen toggled",
         [](SDL_Window*) {
             // The key press is only queued here; it takes effect when the run next handles
             // events.
             SDL_Event e{};
             e.type = SDL_KEYDOWN;
             e.key.keysym.sym = SDLK_F11;
             SDL_PushEvent(&e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the run, so the scene is destroyed after it.
        Scene scene;
        auto run = makeWindowRun(scene.p);
        ASSERT_TRUE(run->open(&why)) << why;
        SDL_Window* window = theWindow();
        ASSERT_NE(window, nullptr);
        run->runFor(0);
        ASSERT_EQ(staleAt(window, *scene.p.stage, fonts), "") << "the first picture";
        int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
        SDL_GetWindowSize(window, &w0, &h0);
        // Nothing else changes: no expose, nothing on the stage.
        c.change(window);
        run->runFor(0);
        SDL_GetWindowSize(window, &w1, &h1);
        // With an unchanged size the comparison below would pass without testing a redraw.
        ASSERT_TRUE(w1 != w0 || h1 != h0) << "the size stayed " << w0 << " x " << h0;
        std::string at = staleAt(window, *scene.p.stage, fonts);
        EXPECT_EQ(at, "") << "at " << w1 << " x " << h1 << " the picture is stale at pixel " << at;
    }
}

TEST(WindowOpen, WithNoDisplayTheFailureIsNoDisplay) {
    // All three are unset so that neither a driver chosen in the environment nor a desktop session
    // lets the window open.
    Env video("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    Scene scene;
    auto run = makeWindowRun(scene.p);
    std::string why;
    ASSERT_FALSE(run->open(&why));
    EXPECT_EQ(run->failure(), WindowRun::Failure::NoDisplay) << why;
    EXPECT_NE(why, "");
}
