// The room toolkit on a small room of its own: table-driven props, their timed steps when the
// view stays and when it is left, the room a prop belongs to, and what registration refuses.
#include <gtest/gtest.h>

#include <vector>

#include "game/Game.h"
#include "platform/support/QuietPlatform.h"
#include "roomkit/Dials.h"
#include "roomkit/PropTable.h"

namespace {

using plat::Platform;
using roomkit::Family;

// Holds the members that table rows reach for in a room: lockBack ends in backfuns and unlockBack
// in backfuns1. They merely count, so a test can tell which parts of a row ran.
class Den : public roomkit::Room {
public:
    using Room::Room;
    bool lamp = false;
    // th[k] says that item k has been picked; a frame with a pictureItem reads it to decide
    // whether its picture shows.
    Family<bool, 5> th, use;
    std::vector<int> offered;
    int backHidden = 0, backShown = 0, ticks = 0;
    // A null clip is not noted, so an entry in offered also proves that the row's offerPath led to
    // a real clip.
    void offer(plat::DisplayObject* pickClip, int n) override {
        if (pickClip) offered.push_back(n);
    }
    void backfuns() { ++backHidden; }
    void backfuns1() { ++backShown; }
    void tick() { ++ticks; }
    void hitobject(plat::Event&) {}
};

// A room with none of the members the back button, the marks, the use targets or the pictures
// need.
class Bare : public roomkit::Room {
public:
    using Room::Room;
    void offer(plat::DisplayObject*, int) override {}
};

// Entering frame 2 starts a timed step to frame 3, whose row has no stepTo, so the chain ends
// there.
const roomkit::PropScript<Den> kDenProps[] = {
    {"DenLamp",
     {{2, {.lockBack = true, .flag = &Den::lamp, .offerPath = "shade.thing1", .offerItem = 1, .stepTo = 3}},
      {3, {.unlockBack = true, .call = &Den::tick, .picturePath = "thing2", .pictureItem = 2}}}},
};

// The lamp and the box are placed on frame 1 alone, so going to s2 takes both off the room.
// DenLamp appears twice, directly in the room and one clip deeper inside the box, to give the
// search for a prop's room two depths.
const char* kLayout = R"({"symbols": {
  "Den": {"frames": 3, "labels": {"s1": 1, "s2": 2, "end": 3},
          "children": [{"name": "lamp_mc", "symbol": "DenLamp", "frame": 1},
                       {"name": "box", "symbol": {"children": [{"name": "deep", "symbol": "DenLamp"}]}, "frame": 1}]},
  "DenLamp": {"frames": 3, "children": [
    {"name": "shade", "symbol": {"children": [{"name": "thing1", "look": {"w": 5, "h": 5}}]}},
    {"name": "thing2", "look": {"w": 5, "h": 5}}]}
}})";

struct DenWorld : QuietPlatform {
    DenWorld() {
        // The order matters: both classes are registered before validate checks the layout against
        // the registry, and the room is created once its layout is loaded.
        p.registry.add<Den>("Den");
        roomkit::registerTableProps<Den>(p.registry, kDenProps);
        p.library.loadText(kLayout, "den.json");
        p.library.validate(p.registry);
        room = std::dynamic_pointer_cast<Den>(p.createByName("Den"));
        p.stage->addChild(room);
    }
    // Valid only while view s1 is showing: after a move to s2 the clip is gone and this would
    // dereference null.
    plat::Timeline& lamp() { return *room->clip("lamp_mc"); }
    // The stage holds a second reference, so a test that wants the room destroyed must both take
    // it off the stage and reset this one.
    std::shared_ptr<Den> room;
};

TEST(RoomKit, PropFrameDoesItsRowAndStepsOn) {
    DenWorld w;
    // Set before the lamp moves, so that frame 3 finds item 2 already picked and hides its
    // picture.
    w.room->th[2] = true;
    w.lamp().gotoAndStop(2);
    EXPECT_TRUE(w.room->lamp);
    EXPECT_EQ(w.room->backHidden, 1);
    EXPECT_EQ(w.room->offered, std::vector<int>{1});
    // Stopping one millisecond short pins the delay exactly: the lamp must still be on frame 2
    // here and on frame 3 after one more.
    w.p.clock.advanceBy(roomkit::kTableStepMs - 1);
    EXPECT_EQ(w.lamp().currentFrame(), 2);
    w.p.clock.advanceBy(1);
    EXPECT_EQ(w.lamp().currentFrame(), 3);
    EXPECT_EQ(w.room->backShown, 1);
    EXPECT_EQ(w.room->ticks, 1);
    EXPECT_FALSE(w.lamp().find("thing2")->visible()) << "item 2 was picked";
}

TEST(RoomKit, StepOfAPropWhoseViewWasLeftDoesTheRoomsPart) {
    DenWorld w;
    w.lamp().gotoAndStop(2);
    // The lamp leaves the room while its step to frame 3 is still pending. From then on the row is
    // split: its call on the room still runs, its unlockBack does not.
    w.room->gotoAndStop("s2");
    EXPECT_EQ(w.room->find("lamp_mc"), nullptr);
    w.p.clock.advanceBy(roomkit::kTableStepMs);
    EXPECT_EQ(w.room->ticks, 1) << "the room's step of frame 3 still runs";
    EXPECT_EQ(w.room->backShown, 0) << "the prop's own part went with it";
}

TEST(RoomKit, StepDiesWithTheRoom) {
    DenWorld w;
    w.lamp().gotoAndStop(2);
    w.p.stage->removeChild(w.room.get());
    w.room.reset();
    // There is no expectation to fail: the test passes by getting through the time of three steps
    // without a callback reaching the destroyed room.
    w.p.clock.advanceBy(roomkit::kTableStepMs * 3);  // nothing left to reach
}

// A step of the room's own outlives its objects and the room's place on the display; an
// object's step goes with the object or its place on the display; both go with the room.
TEST(RoomKit, LaterStepsKeepTheLifetimeTheirNameSays) {
    enum class Before { Nothing, OwnerOffDisplay, OwnerGone, RoomOffDisplay, RoomGone };
    struct Case {
        const char* what;
        bool whileShown;  // else whileRoom
        Before before;
        bool runs;
    };
    const Case cases[] = {
        {"room's step", false, Before::Nothing, true},
        {"room's step, the prop left", false, Before::OwnerGone, true},
        {"room's step, the room off the display", false, Before::RoomOffDisplay, true},
        {"room's step, the room gone", false, Before::RoomGone, false},
        {"prop's step", true, Before::Nothing, true},
        {"prop's step, the prop off the display", true, Before::OwnerOffDisplay, false},
        {"prop's step, the prop gone", true, Before::OwnerGone, false},
        {"prop's step, the room off the display", true, Before::RoomOffDisplay, false},
        {"prop's step, the room gone", true, Before::RoomGone, false},
    };
    for (const auto& c : cases) {
        // A fresh world for each case, since most cases take the lamp or the room apart.
        DenWorld w;
        int ran = 0;
        auto& lamp = w.lamp();
        if (c.whileShown)
            w.room->laterWhileShown(lamp, 50, [&ran] { ++ran; });
        else
            w.room->laterWhileRoom(50, [&ran] { ++ran; });
        // Holds whatever is taken off the display, so that the OffDisplay cases test an object
        // that is still alive. In the Gone cases it stays empty and the object is destroyed.
        std::shared_ptr<plat::DisplayObject> kept;
        switch (c.before) {
            case Before::Nothing: break;
            case Before::OwnerOffDisplay: kept = lamp.parent()->removeChild(&lamp); break;
            // Nothing else owns the lamp, so the reference taken above dangles from here on and
            // must not be used below; the same holds once the room is gone.
            case Before::OwnerGone: lamp.removeFromParent(); break;
            case Before::RoomOffDisplay: kept = w.p.stage->removeChild(w.room.get()); break;
            case Before::RoomGone:
                w.p.stage->removeChild(w.room.get());
                w.room.reset();
                break;
        }
        // The delay is 50, so nothing may have run at 49, whatever happened to the owner.
        w.p.clock.advanceBy(49);
        EXPECT_EQ(ran, 0) << c.what;
        w.p.clock.advanceBy(1);
        EXPECT_EQ(ran, c.runs ? 1 : 0) << c.what;
    }
}

TEST(RoomKit, PropFindsItsRoomAmongItsAncestors) {
    DenWorld w;
    // This lamp's parent is the box and not the room, so the search has to climb more than one
    // level.
    auto* deep = w.room->find("box.deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(roomkit::roomOf<Den>(*w.room->find("lamp_mc")), w.room.get());
    EXPECT_EQ(roomkit::roomOf<Den>(*deep), w.room.get()) << "below a clip (a zoom panel's puzzle), no shell here";
    EXPECT_EQ(roomkit::roomOf<Bare>(*w.room->find("lamp_mc")), nullptr) << "a room of another class";
    // A clip with no parent gives the search nowhere to climb, and the answer is null.
    auto loose = std::make_shared<plat::Timeline>(w.p);
    EXPECT_EQ(roomkit::roomOf<Den>(*loose), nullptr) << "off the room's display, no shell";
}

TEST(RoomKit, RowUsingWhatTheRoomLacksIsRefused) {
    struct Case {
        roomkit::TableFrame<Bare> frame;
        const char* says;
    };
    // Each row uses a single feature that Bare lacks, so the message can be traced to that
    // feature.
    const Case cases[] = {
        {{.lockBack = true}, "uses the back button"},
        {{.marks = {{1, "sym1_mc"}}}, "reads used flags"},
        {{.targets = {{"hitstobj1", plat::EventType::Click}}}, "hooks use targets"},
        {{.picturePath = "thing1", .pictureItem = 1}, "reads picked flags"},
    };
    for (const auto& c : cases) {
        const roomkit::PropScript<Bare> table[] = {{"BareProp", {{2, c.frame}}}};
        // A new registry for each case, so that BareProp is never refused for being registered
        // before.
        plat::Registry r;
        try {
            // The refusal comes at registration, before any prop or room exists, and its message
            // must name the prop, the frame and the missing feature.
            roomkit::registerTableProps<Bare>(r, table);
            ADD_FAILURE() << c.says << ": accepted";
        } catch (const plat::RegistryError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("prop \"BareProp\" frame 2"), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
}

TEST(RoomKit, DialsStepWrapAndUnhook) {
    QuietPlatform q;
    auto lock = std::make_shared<plat::Timeline>(q.p);
    // Two dials are made but three are hooked and unhooked below, which shows that a missing g3 is
    // skipped.
    for (int n = 1; n <= 2; ++n) {
        auto d = std::make_shared<plat::Timeline>(q.p);
        d->setFrames(3);
        d->setName("g" + std::to_string(n));
        lock->addChild(d);
    }
    int presses = 0;
    roomkit::hookDials(*lock, "g", 3, plat::EventType::Press, "turn", [&](plat::Event&) { ++presses; });
    auto* g1 = lock->findAs<plat::Timeline>("g1");
    EXPECT_TRUE(g1->handCursor());
    EXPECT_TRUE(g1->hasListener(plat::EventType::Press, "turn"));
    // The dial starts on frame 1 of 3, so three steps give 2, 3 and then 1 again.
    for (int want : {2, 3, 1}) EXPECT_EQ(roomkit::stepDial(*g1), want);
    EXPECT_EQ(roomkit::dialFrame(*lock, "g", 1), 1);
    // Frames count from 1, so 0 cannot be mistaken for a real position.
    EXPECT_EQ(roomkit::dialFrame(*lock, "g", 3), 0) << "a missing dial";
    roomkit::unhookDials(*lock, "g", 3, plat::EventType::Press, "turn");
    EXPECT_FALSE(g1->hasListener(plat::EventType::Press, "turn"));
    // Unhooking takes the listener away but leaves the hand cursor on.
    EXPECT_TRUE(g1->handCursor());
}

TEST(RoomKit, GameRefusesAClassTwoFoldersRegister) {
    plat::Registry r;
    // Takes the name first, so that the game's own registration of level1 becomes the second one
    // and must throw.
    r.add<plat::Timeline>("level1");
    try {
        game::registerClasses(r);
        ADD_FAILURE() << "level1 registered twice";
    } catch (const plat::RegistryError& e) {
        EXPECT_NE(std::string(e.what()).find("\"level1\" is registered twice"), std::string::npos) << e.what();
    }
}

}  // namespace
