// The rooms of levels 1 to 5 as a player sees them: on every view, shut and opened, and in every
// zoom panel, a tap at the centre of each clip that takes presses reaches that clip, and that
// centre lies clear of the options button, the more-games panel and the banner; every text there
// is readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/layout/Library.h"
#include "rooms/RoomOnStage.h"
#include "rooms1to5/level1/level1.h"
#include "rooms1to5/shared/Room25.h"
#include "shell/Mainclass.h"
#include "support/Readable.h"
#include "support/Taps.h"

namespace {

using rooms1to5::Room25;

class Rooms25Layout : public ::testing::TestWithParam<const char*> {
protected:
    Rooms25Layout() {
        plat::PlatformOptions o;
        o.out = &log;
        platform = std::make_unique<plat::Platform>(o);
        room = testsupport::roomOnStage<Room25>(*platform, GetParam());
        platform->clock.runDue();
    }

    static plat::Event pressOn(plat::DisplayObject* o) { return plat::Event{plat::EventType::Press, o, o, {}}; }

    void expectReachable(const std::string& where, plat::DisplayObject& from) {
        testsupport::Pressables clips;
        testsupport::collectPressables(from, from.name(), clips, true);
        for (auto& [path, clip] : clips) {
            if (path.ends_with("next_inv") && room->find("next_hit")->visible()) continue;  // its blocker's turn
            if (path.ends_with("prev_inv") && room->find("prev_hit")->visible()) continue;
            auto landing = testsupport::landingOf(*platform->stage, *clip);
            if (!landing) continue;  // off the screen
            EXPECT_TRUE(landing->reached) << where << ": a tap on " << path << " lands on " << landing->hit;
            plat::Point centre = landing->centre;
            bool clear = centre.x < 944 && !(centre.x >= 10 && centre.x <= 140 && centre.y >= 10 && centre.y <= 60) &&
                         !(centre.x >= 480 && centre.x <= 800 && centre.y >= 670);
            EXPECT_TRUE(clear) << where << ": " << path << " sits under a control of the shell";
        }
    }

    void everyView(const std::string& pass) {
        eachView([&](const std::string& label) { expectReachable(pass + " view " + label, *room); });
    }

    template <typename Check>
    void eachView(Check check) {
        for (int f = 1; f <= room->totalFrames(); ++f) {
            std::string label = room->labels().count(f) ? room->labels().at(f) : "";
            if (label == "end") continue;
            room->showView(label);
            platform->clock.advanceBy(300);  // puzzles arm, delayed steps end
            if (room->currentFrame() == f) check(label);
        }
    }

    // Each zoom panel opened by its item, as a pick then a select opens it.
    template <typename Check>
    void eachPanel(Check check) {
        for (const auto& p : room->table().panels) {
            auto clip = std::make_shared<plat::DisplayObject>(*platform);
            clip->setName("object" + std::to_string(p.item));
            room->addChild(clip);
            auto pick = pressOn(clip.get());
            room->addfun(pick);
            auto select = pressOn(room->find("inventory.obj" + std::to_string(p.item)));
            room->inventobjfun(select);
            ASSERT_TRUE(room->panel) << p.panel;
            check(p);
            room->closefunc(static_cast<int>(&p - room->table().panels.data()));
            EXPECT_FALSE(room->panel) << p.panel;
        }
    }

    static inline std::ostringstream log;
    std::unique_ptr<plat::Platform> platform;
    std::shared_ptr<Room25> room;
};

TEST_P(Rooms25Layout, EveryViewShut) { everyView("shut"); }

// On a fresh room every clip a view hooks or restores is on that view.
TEST_P(Rooms25Layout, EveryViewHoldsWhatItsRowNames) {
    for (const auto& v : room->table().views) {
        if (std::string_view(v.label) == "end") continue;
        room->showView(v.label);
        for (const auto& h : v.hooks) EXPECT_NE(room->find(h.path), nullptr) << v.label << ": " << h.path;
        for (const auto& r : v.restores) EXPECT_NE(room->find(r.path), nullptr) << v.label << ": " << r.path;
        for (int k : v.spots) EXPECT_NE(room->child("hits" + std::to_string(k)), nullptr) << v.label << ": hits" << k;
    }
}

// With every state flag set the containers show their open frames and their pick clips.
TEST_P(Rooms25Layout, EveryViewOpened) {
    room->ph.fill(true);
    room->ph[21] = std::string_view(GetParam()) != "level4";  // the heart door opens by its own check there
    everyView("opened");
}

TEST_P(Rooms25Layout, EveryPanel) {
    eachPanel([&](const rooms1to5::PanelRow& p) {
        for (const auto& part : p.parts) {
            auto* partClip = room->find(part.path);
            ASSERT_NE(partClip, nullptr) << part.path;
            EXPECT_TRUE(partClip->hasListener(plat::EventType::Press, part.handler)) << part.path;
        }
        EXPECT_TRUE(room->find(p.panel)->child(p.close)->hasListener(plat::EventType::Press, p.closeHandler));
        // The view lies under the backdrop; the panel and the strip take the presses.
        expectReachable(std::string("panel ") + p.panel, *room->find(p.panel));
        expectReachable(std::string("strip over ") + p.panel, *room->inventory());
    });
}

// Every text on every view, shut, between and opened, and in every panel with the strip over it: none
// under a pressable clip drawn above it, none past its box.
TEST_P(Rooms25Layout, EveryTextIsReadable) {
    testsupport::Readable readable;
    std::string why;
    ASSERT_TRUE(readable.open(&why)) << why;
    std::map<std::string, std::string> found;
    eachView([&](const std::string& label) { readable.collect(*platform->stage, *room, "shut " + label, found); });
    eachPanel([&](const rooms1to5::PanelRow& p) {
        readable.collect(*platform->stage, *room->find(p.panel), p.panel, found);
        readable.collect(*platform->stage, *room->inventory(), std::string("strip over ") + p.panel, found);
    });
    // Each icon of the strip in its first slot, on each of its frames.
    room->showView(room->labels().at(1));
    auto* strip = room->inventory();
    for (int k = 1; strip->child("obj" + std::to_string(k)); ++k) {
        auto* icon = strip->child("obj" + std::to_string(k));
        plat::Point home{icon->x(), icon->y()};
        icon->setPosition(strip->child("pos1")->x(), strip->child("pos1")->y());
        testsupport::eachLook(*strip, [&] { readable.collect(*platform->stage, *strip, "the strip", found); });
        readable.collect(*platform->stage, *strip, "the strip", found);
        icon->setPosition(home.x, home.y);
    }
    // The looks between: each clip of a view on each of its frames.
    eachView([&](const std::string& label) {
        testsupport::eachLook(*room, [&] { readable.collect(*platform->stage, *room, "between " + label, found); });
    });
    room->ph.fill(true);
    room->ph[21] = std::string_view(GetParam()) != "level4";
    eachView([&](const std::string& label) { readable.collect(*platform->stage, *room, "opened " + label, found); });
    testsupport::expectOnlyKnown(found, {});
}

// Every pick clip shown below `from` names its item as the strip's icon names it: "item N: WHAT"
// on the clip, "N: WHAT" on icon N (a plural on the icon, as "green pieces", names it too).
void expectPickClipsNamedAsTheirIcons(const std::string& where, plat::DisplayObject& from, plat::DisplayObject& strip) {
    testsupport::Pressables clips;
    testsupport::collectPressables(from, from.name(), clips, true);
    static const std::regex pickName("(object|green|thing)[0-9]+"), caption("item ([0-9]+): (.+?)( \\(take\\))?");
    for (auto& [path, clip] : clips) {
        if (!std::regex_match(clip->name(), pickName)) continue;
        std::string text = clip->look().captionAt(clip->currentFrame());
        std::smatch m;
        if (!std::regex_match(text, m, caption)) {
            ADD_FAILURE() << where << ": " << path << " '" << text << "' names no item";
            continue;
        }
        auto* icon = strip.child("obj" + m[1].str());
        if (!icon) {
            ADD_FAILURE() << where << ": " << path << " '" << text << "': the strip has no icon " << m[1];
            continue;
        }
        std::string named = m[1].str() + ": " + m[2].str();
        EXPECT_TRUE(icon->look().captionAt(1).starts_with(named))
            << where << ": " << path << " '" << text << "', its icon '" << icon->look().captionAt(1) << "'";
    }
}

TEST_P(Rooms25Layout, PickClipsNameTheirItemsAsTheStripDoes) {
    eachView([&](const std::string& label) {
        expectPickClipsNamedAsTheirIcons("shut " + label, *room, *room->inventory());
    });
    room->ph.fill(true);
    room->ph[21] = std::string_view(GetParam()) != "level4";
    eachView([&](const std::string& label) {
        expectPickClipsNamedAsTheirIcons("opened " + label, *room, *room->inventory());
        testsupport::eachLook(*room,
                              [&] { expectPickClipsNamedAsTheirIcons("between " + label, *room, *room->inventory()); });
    });
}

// Level 1's views, shut, between and opened, and its zoom panels: readable, and their pick clips
// named as the strip names their items.
TEST(Level1Layout, EveryTextIsReadable) {
    std::ostringstream log;
    plat::PlatformOptions o;
    o.out = &log;
    plat::Platform platform(o);
    auto room = testsupport::roomOnStage<rooms1to5::level1>(platform, "level1");
    ASSERT_TRUE(room);
    platform.clock.runDue();
    testsupport::Readable readable;
    std::string why;
    ASSERT_TRUE(readable.open(&why)) << why;
    std::map<std::string, std::string> found;
    auto everyView = [&](const std::string& pass) {
        for (int f = 1; f <= room->totalFrames(); ++f) {
            room->gotoAndStop(f);
            platform.clock.advanceBy(300);
            if (room->currentLabel() == "end") continue;
            readable.collect(*platform.stage, *room, pass + room->currentLabel(), found);
            expectPickClipsNamedAsTheirIcons(pass + room->currentLabel(), *room, *room->find("storagedevice"));
        }
    };
    everyView("shut ");
    // Each icon of the strip in its first slot, on each of its frames.
    room->gotoAndStop("s1");
    auto* strip = room->find("storagedevice");
    ASSERT_TRUE(strip);
    for (int k = 1; strip->child("obj" + std::to_string(k)); ++k) {
        auto* icon = strip->child("obj" + std::to_string(k));
        plat::Point home{icon->x(), icon->y()};
        bool shown = icon->visible();
        icon->setPosition(strip->child("pos1")->x(), strip->child("pos1")->y());
        icon->setVisible(true);
        testsupport::eachLook(*strip, [&] { readable.collect(*platform.stage, *strip, "the strip", found); });
        readable.collect(*platform.stage, *strip, "the strip", found);
        icon->setPosition(home.x, home.y);
        icon->setVisible(shown);
    }
    for (int f = 1; f <= room->totalFrames(); ++f) {
        room->gotoAndStop(f);
        platform.clock.advanceBy(300);
        if (room->currentLabel() != "end")
            testsupport::eachLook(
                *room, [&] { readable.collect(*platform.stage, *room, "between " + room->currentLabel(), found); });
    }
    room->gotoAndStop("s1");
    for (int item : {15, 9, 11, 7, 10}) {
        room->openPanel(item);
        for (const char* panel : {"pan_mc", "pan2_mc", "pan3_mc", "pan4_mc", "pan5_mc"})
            if (room->find(panel) && room->find(panel)->visible() && room->find(panel)->y() < 720)
                readable.collect(*platform.stage, *room->find(panel), panel, found);
        room->closefunc(rooms1to5::level1::panelOf(item));
    }
    for (bool* flag : {&room->clock, &room->color1, &room->puzx, &room->xylo, &room->coat, &room->mirror1, &room->cloth,
                       &room->dr, &room->pillow, &room->toy, &room->mega, &room->c5, &room->panopen})
        *flag = true;
    everyView("opened ");
    testsupport::expectOnlyKnown(found, {});
}

// Every flag the room's tables name is one the room has, and every handler they hook is one the
// room answers to.
TEST_P(Rooms25Layout, TablesNameOnlyWhatTheRoomHas) {
    const auto& t = room->table();
    std::vector<std::string> flags, hooked;
    auto split = [&flags](const char* names) {
        if (!names) return;
        std::string all = names;
        for (std::size_t at = 0; at <= all.size();) {
            auto plus = all.find('+', at);
            std::string one = all.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
            flags.push_back(one.starts_with('!') ? one.substr(1) : one);
            if (plus == std::string::npos) break;
            at = plus + 1;
        }
    };
    for (const auto& v : t.views) {
        split(v.sets);
        for (const auto& r : v.restores) split(r.flag);
        for (const auto& h : v.hooks) hooked.emplace_back(h.handler);
    }
    for (const auto& u : t.uses) split(u.flag);
    for (const auto& set : t.places)
        for (const auto& pl : set.places) split(pl.flag);
    for (const auto& p : t.panels) {
        for (const auto& part : p.parts) {
            split(part.flag);
            hooked.emplace_back(part.handler);
        }
        for (const char* f : p.closesOn) split(f);
        for (const auto& r : p.icon) split(r.flag);
        split(p.emptiedBy);
    }
    for (const auto& f : flags) EXPECT_NE(room->flag(f), nullptr) << f;
    for (const auto& h : hooked) EXPECT_TRUE(Room25::answers(t, h)) << h << " is hooked but not defined";
    EXPECT_EQ(static_cast<int>(t.views.size()), room->totalFrames());
    for (int f = 1; f <= room->totalFrames(); ++f)
        EXPECT_EQ(room->frameOf(t.views[f - 1].label), f) << t.views[f - 1].label;
}

INSTANTIATE_TEST_SUITE_P(Rooms, Rooms25Layout, ::testing::Values("level2", "level3", "level4", "level5"));

// A table hooking a name its room does not answer to is refused before the game starts, and the
// error names the room, the place and the handler.
TEST(Rooms25Tables, HookToAnUnknownHandlerIsRefused) {
    using rooms1to5::RoomTable;
    struct Case {
        const char* what;
        void (*fill)(RoomTable&);
        const char* says;  // empty: accepted
    };
    const Case cases[] = {
        {"built-in names",
         [](RoomTable& t) {
             t.views = {{.label = "pg1", .hooks = {{"a", "addfun"}, {"b", "greenfun"}, {"c", "zoomshot2"}}}};
         },
         ""},
        {"a use, a place, its own",
         [](RoomTable& t) {
             t.views = {
                 {.label = "s1", .hooks = {{"a", "doorfun"}, {"b", "slotfun"}, {"c", "onefun"}, {"d", "oddfun"}}}};
             t.uses = {{.handler = "doorfun", .item = 1, .clip = "door"}};
             t.places = {{"slotfun", "s", 2, {{1, 2, "ph1", "onefun"}}, nullptr}};
             t.handlers = {{"oddfun", [](Room25&, plat::Event&) {}}};
         },
         ""},
        {"a view's misspelt hook",
         [](RoomTable& t) {
             t.views = {{.label = "s2", .hooks = {{"door_mc", "doorfn"}}}};
         },
         "level9: view \"s2\" hooks \"doorfn\""},
        {"a panel's part",
         [](RoomTable& t) {
             t.views = {{.label = "pg1"}};
             t.panels = {{.item = 3,
                          .panel = "panel1_mc",
                          .close = "close1",
                          .closeHandler = "close1func",
                          .parts = {{"panel1_mc.lid", "lidfun", "ph2"}}}};
         },
         "level9: panel \"panel1_mc\" hooks \"lidfun\""},
    };
    for (const auto& c : cases) {
        RoomTable table{9, 3, 0, {""}, {""}, {}};
        c.fill(table);
        try {
            Room25::checkHandlers(table, "level9");
            EXPECT_STREQ(c.says, "") << c.what << ": accepted";
        } catch (const plat::RegistryError& e) {
            std::string m = e.what();
            EXPECT_NE(*c.says, '\0') << c.what << ": refused: " << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << c.what << ": " << m;
        }
    }
}

}  // namespace
