// The strip of levels 6 to 9 on pages the rooms never reach in play: the arrows after
// pick-ups, removals and page changes on pages 0 to 3, the park point, two gaps side by side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "rooms6to10/shared/Strip.h"

namespace {

using roomkit::Strip;

// Park point where a slot scrolled off to the left, and the icon in it, is expected to wait. The
// checks compare these numbers exactly.
constexpr double kParkX = 0.45, kParkY = -428.6;
// Home x of slot k on page 0: slots 1 to 5 stand 104 apart from 0 to 416, then the row jumps, so
// slot 6 is at 1000 and slot 30 at 3496. A page change is checked with the same function by
// shifting k by five per page.
double homeX(int k) { return k <= 5 ? (k - 1) * 104 : 1000 + (k - 6) * 104; }

// A room with a strip of 30 slots and 20 icons, and the arrows with their blockers.
struct StripRoom {
    // The strip takes the room while it still has no children; the clips are added in the body.
    StripRoom() : room(std::make_shared<plat::DisplayObject>(platform)), strip(*room, {}, 20, rooms6to10::kStrip69) {
        auto invent = child(*room, "invent");
        for (int k = 1; k <= 30; ++k) child(*invent, "pos" + std::to_string(k))->setPosition(homeX(k), 0);
        // Icons start above the row at y -600, which the full-strip test uses to tell that an icon
        // was not placed.
        for (int n = 1; n <= 20; ++n) child(*invent, "obj" + std::to_string(n))->setPosition(0, -600);
        for (const char* a : {"next_inv", "prev_inv"}) child(*room, a)->setAlpha(0.5);
        child(*room, "next_hit");
        child(*room, "prev_hit");
        // Must follow the loops above, so that the homes are read from slots already at their
        // positions.
        strip.cacheHomes();
    }
    // The returned pointer does not own the clip; the parent keeps it alive.
    plat::DisplayObject* child(plat::DisplayObject& parent, const std::string& name) {
        auto c = std::make_shared<plat::DisplayObject>(platform);
        c->setName(name);
        return parent.addChild(c);
    }
    // Items 1..n picked, in order.
    void pick(int n) {
        // Each addstore is followed by its move_inv. On an empty strip item i lands in slot i,
        // which the tests rely on.
        for (int i = 1; i <= n; ++i) {
            strip.addstore(i);
            strip.move_inv();
        }
    }
    plat::DisplayObject& at(const std::string& path) { return *room->find(path); }
    double nextAlpha() { return at("next_inv").alpha(); }
    bool nextBlocked() { return at("next_hit").visible(); }
    bool prevBlocked() { return at("prev_hit").visible(); }

    // Declared before room and strip because both are built from it, and members are destroyed in
    // reverse order.
    plat::Platform platform;
    std::shared_ptr<plat::DisplayObject> room;
    Strip strip;
};

// Steps call the strip directly, so a blocker over an arrow does not stop Next or Prev.
enum class Step { Next, Prev, RemoveLast, PickSix };

struct ArrowCase {
    const char* what;
    int items;  // picked first, packed from slot 1
    std::vector<Step> steps;
    int page;
    bool nextOn;
    // Two dimmed looks occur, 0.5 and 0.58, and which one shows depends on how the page was
    // reached. The field is ignored when nextOn is true, as the alpha must then be 1.
    double nextAlpha;  // when off
    bool prevOn;
};

// On page p the next arrow depends on the first slot of the following page, 5 * (p + 1) + 1: slot
// 6 on page 0, 11 on page 1, 16 on page 2. The last case is the exception, since filling slot 11
// later does not open the arrow.
TEST(Strip69, ArrowsFollowTheItemsAndThePage) {
    const ArrowCase cases[] = {
        {"five items on page 0", 5, {}, 0, false, 0.5, false},
        {"a sixth item on page 0", 6, {}, 0, true, 1, false},
        {"the sixth removed again", 6, {Step::RemoveLast}, 0, false, 0.5, false},
        {"next to page 1, slot 11 empty", 6, {Step::Next}, 1, false, 0.5, true},
        {"next to page 1, slot 11 used", 11, {Step::Next}, 1, true, 1, true},
        {"next to page 2, slot 16 empty", 11, {Step::Next, Step::Next}, 2, false, 0.58, true},
        {"next to page 2, slot 16 used", 16, {Step::Next, Step::Next}, 2, true, 1, true},
        {"next to page 3", 16, {Step::Next, Step::Next, Step::Next}, 3, false, 0.58, true},
        {"a removal on page 2 empties slot 16", 16, {Step::Next, Step::Next, Step::RemoveLast}, 2, false, 0.5, true},
        {"a removal on page 3 keeps the look",
         16,
         {Step::Next, Step::Next, Step::Next, Step::RemoveLast},
         3,
         false,
         0.58,
         true},
        {"previous to page 0", 6, {Step::Next, Step::Prev}, 0, true, 1, false},
        {"previous to page 1", 11, {Step::Next, Step::Next, Step::Prev}, 1, true, 1, true},
        {"previous to page 2, slot 16 empty",
         15,
         {Step::Next, Step::Next, Step::Next, Step::Prev},
         2,
         false,
         0.5,
         true},
        {"previous on page 0 does nothing", 6, {Step::Prev}, 0, true, 1, false},
        {"page 1 entered with slot 6 empty stays shut to later pick-ups",
         5,
         {Step::Next, Step::PickSix},
         1,
         false,
         0.5,
         true},
    };
    for (const auto& c : cases) {
        StripRoom f;
        f.pick(c.items);
        // Highest item number picked so far; removals count it down and pick-ups count it up.
        int last = c.items;
        for (Step s : c.steps) {
            if (s == Step::Next) f.strip.movenext_inv();
            if (s == Step::Prev) f.strip.moveprev_inv();
            if (s == Step::RemoveLast) f.strip.remove({last--});
            // From five items this adds 6 to 11, so slot 11 ends up used.
            if (s == Step::PickSix)
                for (int k = 0; k < 6; ++k) {
                    f.strip.addstore(++last);
                    f.strip.move_inv();
                }
        }
        EXPECT_EQ(f.strip.scount1, c.page) << c.what;
        EXPECT_EQ(!f.nextBlocked(), c.nextOn) << c.what;
        EXPECT_DOUBLE_EQ(f.nextAlpha(), c.nextOn ? 1 : c.nextAlpha) << c.what;
        EXPECT_EQ(!f.prevBlocked(), c.prevOn) << c.what;
    }
}

TEST(Strip69, PageOneParksTheFirstFiveSlots) {
    StripRoom f;
    f.pick(7);
    f.strip.movenext_inv();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.at("invent.pos" + std::to_string(k)).y(), kParkY) << k;
    // Slots 6 to 10 take the homes of 1 to 5, and slot 30 moves to the home of slot 25.
    for (int k = 6; k <= 30; ++k) EXPECT_EQ(f.at("invent.pos" + std::to_string(k)).x(), homeX(k - 5)) << k;
    EXPECT_EQ(f.at("invent.obj6").x(), homeX(1));
    EXPECT_EQ(f.at("invent.obj1").x(), kParkX);
    // Room in slot 3 on page 1: the item picked goes straight to the park point.
    f.strip.remove({3});
    ASSERT_EQ(f.strip.slotAt(3)->objId, 4);
    // Items 1 and 2 remain, making slot 3 the lowest free one for item 8.
    f.strip.remove({4, 5, 6, 7});
    f.strip.addstore(8);
    f.strip.move_inv();
    EXPECT_EQ(f.strip.iconAt(8)->refid, 3);
    EXPECT_EQ(f.at("invent.obj8").x(), kParkX);
    EXPECT_EQ(f.at("invent.obj8").y(), kParkY);
    f.strip.moveprev_inv();
    // Back on page 0, slot 3 is home again at 208 and its icon comes with it.
    EXPECT_EQ(f.at("invent.obj8").x(), homeX(3));
}

TEST(Strip69, TwoGapsSideBySideStopTheClosing) {
    StripRoom f;
    f.pick(5);
    f.strip.remove({2, 3});
    EXPECT_FALSE(f.strip.used(2));
    EXPECT_FALSE(f.strip.used(3));
    EXPECT_EQ(f.strip.slotAt(4)->objId, 4);
    EXPECT_EQ(f.strip.slotAt(5)->objId, 5);
    // The next pick-up fills the lower gap; its closing moves the items behind the upper one.
    f.strip.addstore(6);
    f.strip.move_inv();
    EXPECT_EQ(f.strip.slotAt(2)->objId, 6);
    EXPECT_EQ(f.strip.slotAt(3)->objId, 4);
    EXPECT_EQ(f.strip.slotAt(4)->objId, 5);
    EXPECT_FALSE(f.strip.used(5));
    EXPECT_EQ(f.at("invent.obj5").x(), homeX(4));
}

TEST(Strip69, AFullStripTakesNoThirtyFirstSlot) {
    StripRoom f;
    // Slots are marked used by hand, as 20 icons cannot fill 30 slots; free is 1 for a used slot.
    for (int k = 1; k <= 30; ++k) f.strip.slotAt(k)->free = 1;
    f.strip.addstore(1);
    // The search for a free slot ends one past the last, and the icon stays where it was.
    EXPECT_EQ(f.strip.space, 31);
    EXPECT_EQ(f.at("invent.obj1").y(), -600);
    f.strip.remove({1});  // an item never stored frees nothing
    for (int k = 1; k <= 30; ++k) EXPECT_TRUE(f.strip.used(k)) << k;
}

}  // namespace
