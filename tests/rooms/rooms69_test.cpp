// The rooms of levels 6 to 9 as data: on every view and open panel a tap at the centre of each
// clip that takes presses reaches that clip, and every text there is readable; level 6's tables
// name only flags it declares.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/support/QuietPlatform.h"
#include "rooms/RoomOnStage.h"
#include "rooms6to10/level10/level10.h"
#include "rooms6to10/level6/level6.h"
#include "rooms6to10/level7/level7.h"
#include "rooms6to10/level8/level8.h"
#include "rooms6to10/level9/level9.h"
#include "rooms6to10/shared/SharedProps.h"
#include "shell/Mainclass.h"
#include "support/Readable.h"
#include "support/Taps.h"
#include "support/TempDir.h"

namespace {

using rooms6to10::Act;
using rooms6to10::Room69;

// A room of levels 6 to 9 alone on the stage, started.
class RoomOnStage : public ::testing::Test {
protected:
    explicit RoomOnStage(const char* className) {
        plat::PlatformOptions o;
        o.out = &log;
        o.storeDir = store.path();
        o.seed = 1;
        platform = std::make_unique<plat::Platform>(o);
        room = testsupport::roomOnStage<Room69>(*platform, className);
        if (!room) return;
        platform->clock.runDue();
    }

    // A tap at the clip's centre lands on the clip or on something inside it.
    void expectReachable(const std::string& where, plat::DisplayObject* below = nullptr) {
        testsupport::Pressables clips;
        if (below)
            testsupport::collectPressables(*below, below->name(), clips);
        else
            testsupport::collectPressables(*room, "", clips);
        for (auto& [path, clip] : clips) {
            if (path == "next_inv" && room->find("next_hit")->visible()) continue;  // its blocker's turn
            if (path == "prev_inv" && room->find("prev_hit")->visible()) continue;
            auto landing = testsupport::landingOf(*platform->stage, *clip);
            if (!landing) continue;  // off the screen
            EXPECT_TRUE(landing->reached) << where << ": a tap on " << path << " lands on " << landing->hit;
        }
    }

    void everyView(const std::string& pass) {
        eachView([&] { expectReachable(pass + " view " + room->currentLabel()); });
    }

    template <typename Check>
    void eachView(Check check) {
        for (int f = 1; f <= room->totalFrames(); ++f) {
            room->showFrame(f);
            platform->clock.advanceBy(300);  // puzzles arm
            if (room->currentFrame() == f) check();
        }
    }

    // Each panel open over its blocker, its contents on each of their frames.
    template <typename Check>
    void eachOpenPanel(Check check) {
        room->showFrame(1);
        room->find("panel_stop")->setVisible(true);  // as an opening shows it
        for (const auto& p : room->def().panels) {
            std::string name = "panel" + std::to_string(p.number) + "_mc";
            auto* panel = room->find(name);
            ASSERT_TRUE(panel) << name;
            panel->setPosition(500, 330);
            std::vector<std::shared_ptr<plat::DisplayObject>> contents(panel->children());
            for (auto& c : contents) {
                auto* content = dynamic_cast<plat::Timeline*>(c.get());
                if (!content || c->name() == "close" + std::to_string(p.number)) continue;
                for (int f = 1; f <= content->totalFrames(); ++f) {
                    content->gotoAndStop(f);
                    platform->clock.advanceBy(300);
                    check(*panel, name + "." + c->name() + " frame " + std::to_string(f));
                }
            }
            panel->setPosition(-1037, 330);
        }
    }

    static inline std::ostringstream log;
    testsupport::TempDir store;
    std::unique_ptr<plat::Platform> platform;
    std::shared_ptr<Room69> room;
};

class Level6Room : public RoomOnStage {
protected:
    Level6Room() : RoomOnStage("level6") {}
};

class EachRoom69 : public RoomOnStage, public ::testing::WithParamInterface<const char*> {
protected:
    EachRoom69() : RoomOnStage(GetParam()) {}
};

// The flags an act list names, nested link presses and picked flags included.
void namesOf(const std::vector<Act>& acts, std::vector<std::string>& out) {
    for (const auto& a : acts) {
        for (auto w : a.when) out.emplace_back(w);
        if (a.what == Act::Do::Set) out.emplace_back(a.on);
        if (a.what == Act::Do::Pick || a.what == Act::Do::Piece) out.push_back("v" + std::to_string(a.n));
        namesOf(a.press, out);
    }
}

// Every flag a room's tables and its prop tables name.
std::vector<std::string> flagsNamed(const rooms6to10::RoomDef& def,
                                    std::initializer_list<const std::vector<rooms6to10::Prop69Class>*> props) {
    std::vector<std::string> names;
    for (const auto& v : def.views) namesOf(v.steps, names);
    for (const auto& p : def.panels) {
        namesOf(p.close, names);
        if (!p.done.empty()) names.emplace_back(p.done);
        if (!p.guard.empty()) names.emplace_back(p.guard);
    }
    for (const auto& u : def.uses) {
        namesOf(u.acts, names);
        if (!u.needs.empty()) names.emplace_back(u.needs);
        names.emplace_back(u.used);
    }
    for (const auto& r : def.removals) names.emplace_back(r.guard);
    for (const auto* table : props)
        for (const auto& cls : *table)
            for (const auto& [frame, f] : cls.frames) namesOf(f.acts, names);
    return names;
}

// A room's tables, the prop tables it uses, and the flags that open all its containers.
struct Tables {
    const char* className;
    const rooms6to10::RoomDef& (*def)();
    const std::vector<rooms6to10::Prop69Class>& (*props)();
    std::vector<const char*> opened;
};

// Cases print by their names, so the tests keep their names from build to build.
void PrintTo(const Tables& t, std::ostream* os) { *os << t.className; }

class RoomData : public RoomOnStage, public ::testing::WithParamInterface<Tables> {
protected:
    RoomData() : RoomOnStage(GetParam().className) {}
};

TEST_P(RoomData, TablesNameOnlyFlagsTheRoomHas) {
    auto names = flagsNamed(GetParam().def(), {&GetParam().props(), &rooms6to10::sharedProps()});
    ASSERT_FALSE(names.empty());
    for (const auto& n : names) EXPECT_NE(room->flag(n), nullptr) << n;
}

INSTANTIATE_TEST_SUITE_P(Levels6to9, RoomData,
                         ::testing::Values(Tables{"level6",
                                                  &rooms6to10::level6Def,
                                                  &rooms6to10::level6Props,
                                                  {"aa1", "aa5", "use1", "aa2", "eer", "eer1", "fm", "aa3"}},
                                           Tables{"level7",
                                                  &rooms6to10::level7Def,
                                                  &rooms6to10::level7Props,
                                                  {"aa1", "aa2", "aa3", "aa4", "use1", "use2"}},
                                           Tables{"level8",
                                                  &rooms6to10::level8Def,
                                                  &rooms6to10::level8Props,
                                                  {"yyv", "ee", "opo", "asko", "bingo", "use2", "use3", "use5"}},
                                           Tables{"level9",
                                                  &rooms6to10::level9Def,
                                                  &rooms6to10::level9Props,
                                                  {"bingo", "dr", "vay1", "kkh", "use4", "tango", "use5", "ggf"}}),
                         [](const auto& c) { return std::string(c.param.className); });

TEST_F(Level6Room, FirstLooksUntilTheStartAndAfter) {
    auto fresh = std::dynamic_pointer_cast<Room69>(platform->createByName("level6"));
    platform->stage->addChild(fresh);
    // Nothing takes a press before the start has set up the slots.
    EXPECT_TRUE(fresh->find("stop_mc")->visible());
    platform->clock.runDue();
    EXPECT_FALSE(fresh->find("stop_mc")->visible());
    EXPECT_FALSE(fresh->find("panel_stop")->visible());
    EXPECT_TRUE(fresh->find("back_btn")->visible());
    for (const char* arrow : {"next_inv", "prev_inv"}) EXPECT_DOUBLE_EQ(fresh->find(arrow)->alpha(), 0.5) << arrow;
    for (const char* blocker : {"next_hit", "prev_hit"}) EXPECT_TRUE(fresh->find(blocker)->visible()) << blocker;
    for (int j = 1; j <= 7; ++j) {
        auto* panel = fresh->find("panel" + std::to_string(j) + "_mc");
        ASSERT_TRUE(panel) << j;
        EXPECT_EQ(panel->x(), -1037) << j;
        EXPECT_LT(panel->boundsIn(nullptr).x + panel->boundsIn(nullptr).w, 0) << j;  // off the screen
    }
    for (int n = 1; n <= 14; ++n) {
        plat::Rect b = fresh->find("invent.obj" + std::to_string(n))->boundsIn(nullptr);
        EXPECT_LT(b.y + b.h, 0) << n;  // unpicked icons wait out of sight
    }
    EXPECT_TRUE(fresh->gameStart);
    EXPECT_NE(log.str().find("trace generateRandom(4, 7):"), std::string::npos);
}

// Presses the room never wires: a name without a number, or a number without a row.
TEST_F(Level6Room, NamesWithoutANumberOrARowChangeNothing) {
    struct Case {
        const char* name;
        void (Room69::*handler)(plat::Event&);
    };
    const Case cases[] = {
        {"nce13", &Room69::hitfun},   {"nce0", &Room69::hitfun},          {"nce07", &Room69::hitfun},
        {"object", &Room69::addfun},  {"objectx", &Room69::addfun},       {"object31", &Room69::addfun},
        {"object", &Room69::addfun1}, {"obj", &Room69::selectfn},         {"hitobj", &Room69::hitfunction},
        {"obj99", &Room69::selectfn}, {"hitobj99", &Room69::hitfunction},
    };
    for (const auto& c : cases) {
        auto clip = std::make_shared<plat::DisplayObject>(*platform);
        clip->setName(c.name);
        room->addChild(clip);
        plat::Event e{plat::EventType::Press, clip.get(), clip.get(), {}};
        (room.get()->*c.handler)(e);
        EXPECT_EQ(room->currentLabel(), "bg1") << c.name;
        EXPECT_FALSE(room->strip.used(1)) << c.name;
        EXPECT_EQ(room->ggcout, 0) << c.name;
        EXPECT_FALSE(room->panelvar1) << c.name;
        room->removeChild(clip.get());
    }
    room->freefun(0);
    room->freefun(4);  // level 6 has freefun1..freefun3
    EXPECT_FALSE(room->isSet("fr44"));
}

TEST_F(Level6Room, ARemovalCallTakesItsItemOnceAndDropsItsHold) {
    for (int n : {13, 7, 2}) {
        room->strip.addstore(n);
        room->strip.move_inv();
    }
    room->dummy = 7;  // held, as an icon selected while a panel is open
    room->freefun(2);
    EXPECT_EQ(room->dummy, 0);
    EXPECT_FALSE(room->find("invent.obj7")->visible());
    EXPECT_EQ(room->strip.slotAt(2)->objId, 2);
    room->freefun(2);
    room->freefun(1);
    room->freefun(1);
    EXPECT_EQ(room->strip.slotAt(1)->objId, 2);
    EXPECT_FALSE(room->strip.used(2));
    EXPECT_TRUE(room->isSet("fr45") && room->isSet("fr44"));
}

// The laptop opened by its own press shows its lock screen only; the clue that gates the
// chest's lock comes with its third frame, which the room shows once the laptop's lock is open.
TEST_F(Level6Room, TheLaptopsPressSetsNoFlag) {
    room->showView("s16");
    auto* llp = room->find("lap.llp");
    ASSERT_TRUE(llp);
    plat::Event e{plat::EventType::Press, llp, llp, {}};
    llp->runListeners(e);
    EXPECT_EQ(room->clip("lap")->currentFrame(), 2);
    EXPECT_FALSE(room->isSet("hoii"));
    *room->flag("aa3") = true;
    room->showView("s17");
    EXPECT_EQ(room->clip("lap")->currentFrame(), 3);
    EXPECT_TRUE(room->isSet("hoii"));
}

TEST_P(EachRoom69, EveryWiredClipTakesItsTap) {
    ASSERT_TRUE(room) << GetParam();
    everyView("fresh");
}

TEST_P(EachRoom69, EveryOpenPanelTakesItsTaps) {
    ASSERT_TRUE(room) << GetParam();
    eachOpenPanel([&](plat::DisplayObject& panel, const std::string& where) { expectReachable(where, &panel); });
}

// The rooms of levels 6 to 9 built so far.
std::vector<const char*> builtRooms() {
    plat::Registry registry;
    game::registerClasses(registry);
    std::vector<const char*> out;
    for (const char* name : {"level6", "level7", "level8", "level9"})
        if (registry.has(name)) out.push_back(name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels6to9, EachRoom69, ::testing::ValuesIn(builtRooms()));

// Each room with its containers open (the flags that open them): their pick clips, the views
// behind the solved locks, the used targets gone.
TEST_P(RoomData, OpenedContainersTakeTheirTaps) {
    for (const char* f : GetParam().opened) *room->flag(f) = true;
    everyView("opened");
}

// Hidden on purpose: the bucket's little key lies buried under its four rubble pieces until a
// player drags them off, after which it must read (Level10Layout drags them off to check).
const std::vector<std::string> kBuriedUnderPieces = {
    "bucket_mc.stobj2 'item 2: little key (take)' under bucket_mc.m1",
    "bucket_mc.stobj2 'item 2: little key (take)' under bucket_mc.m2",
    "bucket_mc.stobj2 'item 2: little key (take)' under bucket_mc.m3",
    "bucket_mc.stobj2 'item 2: little key (take)' under bucket_mc.m4",
};

// Every text on every view, fresh, between and with the containers open, and in every open panel: none
// under a pressable clip drawn above it, none past its box.
TEST_P(RoomData, EveryTextIsReadable) {
    testsupport::Readable readable;
    std::string why;
    ASSERT_TRUE(readable.open(&why)) << why;
    std::map<std::string, std::string> found;
    auto view = [&](const std::string& pass) {
        return [&, pass] { readable.collect(*platform->stage, *room, pass + room->currentLabel(), found); };
    };
    eachView(view("fresh "));
    // The looks between: each clip of a view on each of its frames.
    eachView([&] {
        testsupport::eachLook(
            *room, [&] { readable.collect(*platform->stage, *room, "between " + room->currentLabel(), found); });
    });
    eachOpenPanel([&](plat::DisplayObject& panel, const std::string& where) {
        readable.collect(*platform->stage, panel, where, found);
    });
    room->find("panel_stop")->setVisible(false);
    for (const char* f : GetParam().opened) *room->flag(f) = true;
    eachView(view("opened "));
    testsupport::expectOnlyKnown(found, {});
}

// Level 10's views, fresh, between and with every state flag set, then the bucket with its pieces dragged off.
TEST(Level10Layout, EveryTextIsReadable) {
    QuietPlatform q;
    plat::Platform& platform = q.p;
    auto room = testsupport::roomOnStage<rooms6to10::level10>(platform, "level10");
    ASSERT_TRUE(room);
    platform.clock.advanceBy(200);  // the room start
    testsupport::Readable readable;
    std::string why;
    ASSERT_TRUE(readable.open(&why)) << why;
    std::map<std::string, std::string> found;
    auto everyView = [&](const std::string& pass) {
        for (int f = 1; f <= room->totalFrames(); ++f) {
            auto label = room->labels().count(f) ? room->labels().at(f) : "";
            room->showView(label);
            platform.clock.advanceBy(300);
            if (room->currentFrame() == f) readable.collect(*platform.stage, *room, pass + label, found);
        }
    };
    everyView("fresh ");
    for (int f = 1; f <= room->totalFrames(); ++f) {
        auto label = room->labels().count(f) ? room->labels().at(f) : "";
        room->showView(label);
        platform.clock.advanceBy(300);
        if (room->currentFrame() == f)
            testsupport::eachLook(*room, [&] { readable.collect(*platform.stage, *room, "between " + label, found); });
    }
    for (int k = 1; k <= 10; ++k) room->a[k] = true;
    everyView("opened ");
    for (const auto& buried : kBuriedUnderPieces) EXPECT_TRUE(found.erase(buried)) << "no longer buried: " << buried;
    // The pieces dragged off to the pile, as a player does: the key below them reads.
    room->find("stop_panel")->setVisible(false);  // left up by the exit door's opening, cut short above
    room->showView("z4");
    platform.clock.advanceBy(300);
    for (int k = 1; k <= 4; ++k) {
        auto centre = [&](const std::string& path) {
            auto* clip = room->find(path);
            return clip ? clip->localToGlobal(clip->ownBounds().centre()) : plat::Point{-1, -1};
        };
        platform.stage->pointerDown(centre("bucket_mc.m" + std::to_string(k)));
        platform.stage->pointerMove(centre("bucket_mc.rect" + std::to_string(k)));
        platform.stage->pointerUp(centre("bucket_mc.rect" + std::to_string(k)));
    }
    ASSERT_TRUE(room->find("bucket_mc.stobj2")->visible());
    readable.collect(*platform.stage, *room, "pieces dragged off z4", found);
    testsupport::expectOnlyKnown(found, {});
}

}  // namespace
