// The machinery of levels 2 to 5 on level 2's room: the strip's slots, pages and arrows, the
// removal with its gap closed, the guards against numbers outside its tables, and its flags by name.
#include "rooms1to5/shared/Room25.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "game/Game.h"
#include "platform/Platform.h"
#include "shell/Mainclass.h"

namespace {

using rooms1to5::Room25;

// Presses never go through hit testing here: the helpers build an event by hand and pass it
// straight to the room's handler. Each test gets a fresh platform with a level 2 room on its
// stage, and use() swaps in another level.
class Room25Test : public ::testing::Test {
protected:
    Room25Test() : platform(options()) {
        game::assemble(platform);
        roomPtr = std::dynamic_pointer_cast<Room25>(platform.createByName("level2"));
        platform.stage->addChild(roomPtr);
    }
    // Plays another room of the family from here on.
    void use(const char* level) {
        platform.stage->removeChild(roomPtr.get());
        roomPtr = std::dynamic_pointer_cast<Room25>(platform.createByName(level));
        platform.stage->addChild(roomPtr);
    }
    // The icon is found by item number (obj2 for item 2), not by slot, so this works wherever the
    // item stands in the strip.
    void select(int k) {
        auto e = pressOn(room().find("inventory.obj" + std::to_string(k)));
        room().inventobjfun(e);
    }
    static plat::PlatformOptions options() {
        // This runs in the constructor's initialiser list, before any member exists, so it is
        // static and points at the static log. That stream is shared by all the tests of the
        // fixture.
        plat::PlatformOptions o;
        o.out = &log;
        return o;
    }
    static plat::Event pressOn(plat::DisplayObject* o) { return plat::Event{plat::EventType::Press, o, o, {}}; }
    // A pick clip of that name pressed on the room.
    void pick(const std::string& name) {
        // The item number travels in the clip's name alone. The event holds raw pointers, so this
        // local reference keeps the clip alive even if the handler takes it off the room.
        auto clip = std::make_shared<plat::DisplayObject>(platform);
        clip->setName(name);
        room().addChild(clip);
        auto e = pressOn(clip.get());
        // Every name that does not start with "green" goes to addfun, malformed ones such as
        // "objectx" included.
        name.starts_with("green") ? room().greenfun(e) : room().addfun(e);
    }
    void pickAll(const std::vector<int>& items) {
        for (int k : items) pick("object" + std::to_string(k));
    }
    // The handler is called even when the arrow is disabled, which the paging table below relies
    // on to reach page 2 with slot 6 empty. A path other than the two arrows does nothing.
    void press(const char* path) {
        auto e = pressOn(room().find(path));
        if (std::string_view(path) == "next_inv") room().movenext_inv(e);
        if (std::string_view(path) == "prev_inv") room().moveprev_inv(e);
    }
    // mi[k] marks the item and moveinventory acts on the mark. The flag is down again afterwards,
    // even when the item was not in the strip.
    void remove(int k) {
        room().mi[k] = true;
        room().moveinventory();
    }
    Room25& room() { return *roomPtr; }
    plat::DisplayObject& at(const std::string& path) { return *room().find(path); }
    // Both signs must agree: full alpha and a hidden blocker. An arrow with one of them wrong
    // reads as disabled.
    bool nextEnabled() { return at("next_inv").alpha() == 1 && !at("next_hit").visible(); }
    bool prevEnabled() { return at("prev_inv").alpha() == 1 && !at("prev_hit").visible(); }
    // The items in slots 1.., up to the first empty one.
    std::vector<int> slots() {
        // The walk stops at the first unused slot, so an item left behind a gap would be missing
        // from the result. Comparing the whole list therefore also checks that removals close
        // their gaps.
        std::vector<int> out;
        for (int k = 1; k <= Room25::kSlots && room().strip.used(k); ++k) out.push_back(room().strip.slotAt(k)->objId);
        return out;
    }

    static inline std::ostringstream log;
    // Declared before roomPtr so that it is built first and outlives that reference to the room.
    plat::Platform platform;
    std::shared_ptr<Room25> roomPtr;
};

TEST_F(Room25Test, ArrowsStartDisabledAndTheFirstPickLeavesThem) {
    EXPECT_FALSE(nextEnabled());
    EXPECT_FALSE(prevEnabled());
    EXPECT_DOUBLE_EQ(at("next_inv").alpha(), 0.58);
    pick("object3");
    EXPECT_EQ(slots(), std::vector<int>{3});
    EXPECT_EQ(at("inventory.obj3").x(), at("inventory.pos1").x());
    // One pick leaves m2 down even though slot 6 is empty; the table in the next test sees it up
    // after two picks.
    EXPECT_FALSE(room().strip.m2);
}

TEST_F(Room25Test, SlotSixEnablesTheNextArrowAndPageTwoShowsIt) {
    struct Step {
        std::vector<int> picks;
        const char* press;  // an arrow, or null
        std::vector<int> removals;
        bool next, prev, m1, m2;
    };
    // The rows run on one room, each from the state the last one left, so their order matters.
    // Within a row the picks come first, then the press, then the removals. The ninth row presses
    // the next arrow although the eighth left it disabled.
    const Step steps[] = {
        {{1, 2}, nullptr, {}, false, false, false, true},  // the second pick finds slot 6 empty
        {{3, 4, 5}, nullptr, {}, false, false, false, true},
        {{6}, nullptr, {}, true, false, false, false},  // slot 6 taken on page 1
        {{}, "next_inv", {}, false, true, true, false},
        {{7}, nullptr, {}, false, true, true, false},  // page 2 keeps the next arrow off
        {{}, "prev_inv", {}, true, false, false, false},
        {{}, nullptr, {2}, true, false, false, false},  // slots 3..7 close up into 2..6
        {{}, nullptr, {4}, false, false, false, true},  // slot 6 empties
        {{}, "next_inv", {}, false, true, true, true},
        {{}, "prev_inv", {}, false, false, false, true},  // back with slot 6 empty: both off
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(++n);
        pickAll(s.picks);
        if (s.press) press(s.press);
        for (int k : s.removals) remove(k);
        EXPECT_EQ(nextEnabled(), s.next);
        EXPECT_EQ(prevEnabled(), s.prev);
        EXPECT_EQ(room().strip.m1, s.m1);
        EXPECT_EQ(room().strip.m2, s.m2);
    }
    // Items 1 to 7 less 2 and 4: item 7 has moved from slot 7 to slot 5, and with page 1 showing
    // its icon stands at pos5.
    EXPECT_EQ(slots(), (std::vector<int>{1, 3, 5, 6, 7}));
    EXPECT_FALSE(at("inventory.obj2").visible());
    EXPECT_EQ(at("inventory.obj7").x(), at("inventory.pos5").x());
}

TEST_F(Room25Test, PageTwoParksTheFirstFiveAndPlacesNewItemsWhereTheirSlotIs) {
    pickAll({1, 2, 3, 4, 5, 6});
    press("next_inv");
    EXPECT_DOUBLE_EQ(at("inventory.obj1").y(), roomkit::kParkY);
    // On page 2 slot s is drawn at xpos[s - 5]: slot 6 at xpos[1], slot 7 at xpos[2].
    EXPECT_DOUBLE_EQ(at("inventory.obj6").x(), room().strip.xpos[1]);
    pick("object7");  // slot 7, shown as the second of page 2
    EXPECT_DOUBLE_EQ(at("inventory.obj7").x(), room().strip.xpos[2]);
    // Removing items 6 and 7 empties page 2 without turning back to page 1, so the next pick lands
    // in slot 6 while that page is still showing.
    remove(6);
    remove(7);
    pick("object8");  // slot 6 again, on page 2
    EXPECT_DOUBLE_EQ(at("inventory.obj8").x(), room().strip.xpos[1]);
    remove(1);  // slot 1 frees: item 8 moves into slot 5, parked
    EXPECT_DOUBLE_EQ(at("inventory.obj8").y(), roomkit::kParkY);
}

TEST_F(Room25Test, TheEleventhItemWaitsInSlotElevenOutOfBothPages) {
    pickAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // iconAt takes an item number, and refid is the slot that item occupies, 0 when it has none.
    EXPECT_EQ(room().strip.iconAt(11)->refid, 11);
    press("next_inv");
    // Slot 11 gives xpos[11 - 5], a sixth place beyond the five of a page. Once item 1 goes, item
    // 11 drops to slot 10 and takes xpos[5], the last place of page 2.
    EXPECT_DOUBLE_EQ(at("inventory.obj11").x(), room().strip.xpos[6]);
    remove(1);
    EXPECT_EQ(room().strip.iconAt(11)->refid, 10);
    EXPECT_DOUBLE_EQ(at("inventory.obj11").x(), room().strip.xpos[5]);
}

TEST_F(Room25Test, NumbersOutsideTheTablesDoNothing) {
    // free = 1 marks a slot as taken and 0 as empty. Filling all the slots by hand, with no items
    // in them, leaves the next pick nowhere to go.
    for (int k = 1; k <= Room25::kSlots; ++k) room().strip.slotAt(k)->free = 1;
    double parked = at("inventory.obj3").y();
    pick("object3");  // a sixteenth slot
    // The pick is still recorded in n[3], but the icon gets no slot and stays where it was.
    EXPECT_TRUE(room().n[3]);
    EXPECT_EQ(room().strip.iconAt(3)->refid, 0);
    EXPECT_EQ(at("inventory.obj3").y(), parked);
    for (int k = 1; k <= Room25::kSlots; ++k) room().strip.slotAt(k)->free = 0;
    for (const char* name : {"object", "object13", "object0", "objectx"}) {
        SCOPED_TRACE(name);
        pick(name);
        EXPECT_TRUE(slots().empty());
    }
    // 13 is a valid index of n, which runs to 27, so this shows that the refused pick recorded
    // nothing, unlike object3 above.
    EXPECT_FALSE(room().n[13]);
}

TEST_F(Room25Test, RemovingAnItemNotInTheStripChangesNothing) {
    pickAll({4, 5});
    remove(9);  // never picked
    remove(4);
    // Item 5 moved into slot 1 when item 4 left. A removal working from item 4's old slot number
    // would take item 5 by mistake.
    remove(4);  // gone already: slot 1 now holds item 5
    EXPECT_EQ(slots(), std::vector<int>{5});
    EXPECT_TRUE(at("inventory.obj5").visible());
    EXPECT_FALSE(room().mi[4] || room().mi[9]);
}

TEST_F(Room25Test, FlagsByName) {
    struct Case {
        const char* name;
        bool found;
    };
    // The pairs straddle the last index of each family: ph ends at 43, n at 27, h at 26 and mi at
    // 24. Index 0, a missing number and trailing characters are refused too.
    const Case cases[] = {{"ph1", true},   {"ph43", true},  {"ph44", false},    {"ph0", false}, {"n27", true},
                          {"n28", false},  {"h26", true},   {"h27", false},     {"mi24", true}, {"mi25", false},
                          {"gn1", false},  {"panel", true}, {"m1", true},       {"m3", false},  {"ph", false},
                          {"ph1x", false}, {"", false},     {"gamestart", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(room().flag(c.name) != nullptr, c.found);
    }
    *room().flag("ph13") = true;
    // flag returns a pointer to the room's own field, so a write through it shows in ph.
    EXPECT_TRUE(room().ph[13]);
    // Terms joined by + must all hold and ! negates one: ph13 is up and ph14 down, so this passes.
    // An unknown name makes the whole test false, even when negated.
    EXPECT_TRUE(room().flagOn("ph13+!ph14"));
    EXPECT_FALSE(room().flagOn("ph13+ph14"));
    EXPECT_FALSE(room().flagOn("!nothing"));
}

TEST_F(Room25Test, AUseClearsEveryGlowInLevelsTwoAndThreeOnly) {
    struct Case {
        const char* level;
        bool slotKeepsGlow;
    };
    for (const Case& c : {Case{"level2", false}, Case{"level3", false}, Case{"level4", true}, Case{"level5", true}}) {
        SCOPED_TRACE(c.level);
        use(c.level);
        pickAll({1, 2, 3});
        select(2);
        ASSERT_TRUE(room().takeHeld(2));
        EXPECT_EQ(slots(), (std::vector<int>{1, 3}));
        // Item 2 was selected in slot 2. Its use closes the gap, so any glow left on pos2 now lies
        // under item 3, which nobody selected.
        EXPECT_EQ(at("inventory.pos2").glow().has_value(), c.slotKeepsGlow);  // item 3 now stands on it
        EXPECT_FALSE(room().h[2]);
        // The first call used up the held item, so a second one has nothing to take.
        EXPECT_FALSE(room().takeHeld(2));
    }
}

TEST_F(Room25Test, HotSpotNumbersOutsideTheirTableShowNothing) {
    use("level4");
    struct Case {
        const char* name;
        bool inView;  // an in-view spot (hits), else a main-view one (hit)
    };
    // The in-view table ends at 9, so hits10 is the first number past it. "hit01" is refused for
    // its leading zero, although its value is 1.
    for (const Case& c : {Case{"hits10", true}, Case{"hits0", true}, Case{"hits", true}, Case{"hit16", false},
                          Case{"hit", false}, Case{"hit01", false}}) {
        SCOPED_TRACE(c.name);
        auto spot = std::make_shared<plat::DisplayObject>(platform);
        spot->setName(c.name);
        room().addChild(spot);
        auto e = pressOn(spot.get());
        c.inView ? room().zoomshot2(e) : room().startfun1(e);
        EXPECT_EQ(room().currentLabel(), "pg1");
        room().removeChild(spot.get());
    }
    // The same steps with a valid number do change the view, which shows that the refusals above
    // come from the names and not from an idle room.
    auto nine = std::make_shared<plat::DisplayObject>(platform);
    nine->setName("hits9");
    room().addChild(nine);
    auto e = pressOn(nine.get());
    room().zoomshot2(e);
    EXPECT_EQ(room().currentLabel(), "s4");
}

TEST_F(Room25Test, GreenPiecesAfterTheFirstTakeNoSlot) {
    use("level5");
    pick("object3");
    // Piece 3 comes first to show that whichever piece is picked first opens the slot of item 10;
    // the others just raise the count shown on its icon.
    for (int k : {3, 1, 4, 2}) pick("green" + std::to_string(k));
    EXPECT_EQ(slots(), (std::vector<int>{3, 10}));
    EXPECT_EQ(room().gncount, 4);
    EXPECT_EQ(room().gncnt, 4);
    // Item 10 stands in the strip, yet its n flag stays down, unlike after a pick through addfun.
    EXPECT_FALSE(room().n[10]);
    auto* txt = dynamic_cast<plat::TextField*>(room().find("inventory.obj10.txt"));
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text(), "4");
}

}  // namespace
