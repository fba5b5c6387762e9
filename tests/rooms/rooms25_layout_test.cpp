// The rooms of levels 2 to 5 as a player sees them: on every view, shut and opened, and in every
// zoom panel, a tap at the centre of each clip that takes presses reaches that clip, and that
// centre lies clear of the options button, the more-games panel and the banner.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Platform.h"
#include "rooms1to5/shared/Room25.h"
#include "shell/Mainclass.h"

namespace {

using rooms1to5::Room25;

class Rooms25Layout : public ::testing::TestWithParam<const char*> {
protected:
    Rooms25Layout() {
        plat::PlatformOptions o;
        o.out = &log;
        platform = std::make_unique<plat::Platform>(o);
        shell::defineSettings(platform->settings);
        game::assemble(*platform);
        room = std::dynamic_pointer_cast<Room25>(platform->createByName(GetParam()));
        platform->stage->addChild(room);
        platform->clock.runDue();
    }

    static plat::Event pressOn(plat::DisplayObject* o) { return plat::Event{plat::EventType::Press, o, o, {}}; }

    void pressables(plat::DisplayObject& from, const std::string& path,
                    std::vector<std::pair<std::string, plat::DisplayObject*>>& out) {
        if (!from.visible() || from.alpha() <= 0) return;
        for (auto& c : from.children()) {
            std::string p = path.empty() ? c->name() : path + "." + c->name();
            if (!c->visible()) continue;
            if (c->hasListeners(plat::EventType::Press) || c->hasListeners(plat::EventType::Click))
                out.emplace_back(p, c.get());
            pressables(*c, p, out);
        }
    }

    void expectReachable(const std::string& where, plat::DisplayObject& from) {
        std::vector<std::pair<std::string, plat::DisplayObject*>> clips;
        pressables(from, from.name(), clips);
        for (auto& [path, clip] : clips) {
            if (path.ends_with("next_inv") && room->find("next_hit")->visible()) continue;  // its blocker's turn
            if (path.ends_with("prev_inv") && room->find("prev_hit")->visible()) continue;
            plat::Rect b = clip->boundsIn(nullptr);
            plat::Point centre{b.x + b.w / 2, b.y + b.h / 2};
            if (centre.x < 0 || centre.y < 0 || centre.x > 1280 || centre.y > 720) continue;  // off the screen
            bool reached = false;
            for (auto* o = platform->stage->hitTest(centre); o; o = o->parent()) reached = reached || o == clip;
            EXPECT_TRUE(reached) << where << ": a tap on " << path << " lands on "
                                 << platform->stage->hitTest(centre)->name();
            bool clear = centre.x < 944 && !(centre.x >= 10 && centre.x <= 140 && centre.y >= 10 && centre.y <= 60) &&
                         !(centre.x >= 480 && centre.x <= 800 && centre.y >= 670);
            EXPECT_TRUE(clear) << where << ": " << path << " sits under a control of the shell";
        }
    }

    void everyView(const std::string& pass) {
        for (int f = 1; f <= room->totalFrames(); ++f) {
            std::string label = room->labels().count(f) ? room->labels().at(f) : "";
            if (label == "end") continue;
            room->showView(label);
            platform->clock.advanceBy(300);  // puzzles arm, delayed steps end
            if (room->currentFrame() == f) expectReachable(pass + " view " + label, *room);
        }
    }

    static inline std::ostringstream log;
    std::unique_ptr<plat::Platform> platform;
    std::shared_ptr<Room25> room;
};

TEST_P(Rooms25Layout, EveryViewShut) { everyView("shut"); }

// With every state flag set the containers show their open frames and their pick clips.
TEST_P(Rooms25Layout, EveryViewOpened) {
    room->ph.fill(true);
    room->ph[21] = std::string_view(GetParam()) != "level4";  // the heart door opens by its own check there
    everyView("opened");
}

TEST_P(Rooms25Layout, EveryPanel) {
    for (const auto& p : room->table().panels) {
        auto clip = std::make_shared<plat::DisplayObject>(*platform);
        clip->setName("object" + std::to_string(p.item));
        room->addChild(clip);
        auto pick = pressOn(clip.get());
        room->addfun(pick);
        auto select = pressOn(room->find("inventory.obj" + std::to_string(p.item)));
        room->inventobjfun(select);
        ASSERT_TRUE(room->panel) << p.panel;
        // The view lies under the backdrop; the panel and the strip take the presses.
        expectReachable(std::string("panel ") + p.panel, *room->find(p.panel));
        expectReachable(std::string("strip over ") + p.panel, *room->inventory());
        room->closefunc(static_cast<int>(&p - room->table().panels.data()));
        EXPECT_FALSE(room->panel) << p.panel;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Rooms25Layout, ::testing::Values("level2", "level3", "level4", "level5"));

}  // namespace
