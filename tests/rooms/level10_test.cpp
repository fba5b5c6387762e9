// Level 10's room on its own: the view restores of the cupboard and its inner door from the
// flags, and the guards of its numbered families (pick clips, hot spots, slots, removals).
#include "rooms6to10/level10/level10.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/support/QuietPlatform.h"

namespace {

using rooms6to10::level10;

class Level10 : public ::testing::Test, protected QuietPlatform {
protected:
    Level10() {
        game::assemble(p);
        roomPtr = std::dynamic_pointer_cast<level10>(p.createByName("level10"));
        p.stage->addChild(roomPtr);
        p.clock.advanceBy(200);  // the room start
    }
    level10& room() { return *roomPtr; }
    static plat::Event pressOn(plat::DisplayObject* o) { return plat::Event{plat::EventType::Press, o, o, {}}; }
    void pick(const char* view, const char* clip) {
        room().gotoAndStop(view);
        auto e = pressOn(room().find(clip));
        room().addfunction(e);
        room().gotoAndStop("bg1");
    }
    int frameOf(const char* path) { return room().clip(path)->currentFrame(); }
    // A pick clip the layout has not, named by the test.
    plat::DisplayObject* extraClip(const std::string& name) {
        auto clip = std::make_shared<plat::DisplayObject>(p);
        clip->setName(name);
        return room().addChild(clip);
    }

    std::shared_ptr<level10> roomPtr;
};

struct Restore {
    const char* view;
    const char* prop;
    std::initializer_list<int> flags;  // a1..a10 set before the entry
    int frame;
};

TEST_F(Level10, ViewsRestoreTheCupboardAndItsInnerDoorFromTheFlags) {
    const Restore cases[] = {
        {"z1", "cuboard1_mc", {2}, 3},
        {"z1", "cuboard1_mc", {2, 3}, 4},
        {"z1", "cuboard1_mc", {2, 3, 4}, 6},
        {"z1", "cuboard1_mc", {2, 3, 4, 6}, 7},
        // the inner door's view, which play cannot reach once a4 holds
        {"z5", "cub_mc", {4}, 3},
        {"z5", "cub_mc", {4, 5}, 4},
        {"z5", "cub_mc", {4, 5, 6}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " with " + std::to_string(c.flags.size()) + " flags");
        room().a.fill(false);
        for (int f : c.flags) room().a[f] = true;
        room().gotoAndStop(c.view);
        EXPECT_EQ(frameOf(c.prop), c.frame);
        EXPECT_EQ(room().currentLabel(), c.view);
        room().gotoAndStop("bg1");
    }
}

TEST_F(Level10, OnlyPickClipsOfItemsOneToFiveTakeASlot) {
    for (const char* name : {"stobj0", "stobj6", "stobj07", "stobj", "stobj31"}) {
        SCOPED_TRACE(name);
        auto* clip = extraClip(name);
        auto e = pressOn(clip);
        room().addfunction(e);
        EXPECT_TRUE(clip->visible());
        EXPECT_FALSE(room().strip.used(1));
    }
    for (bool t : room().temp) EXPECT_FALSE(t);
}

TEST_F(Level10, HotSpotsWithoutALabelChangeNothing) {
    for (const char* name : {"hit0", "hit8", "hit07"}) {
        SCOPED_TRACE(name);
        auto e = pressOn(extraClip(name));
        room().bg1hitfun(e);
        EXPECT_EQ(room().currentLabel(), "bg1");
    }
    auto e = pressOn(room().find("hit7"));
    room().bg1hitfun(e);
    EXPECT_EQ(room().currentLabel(), "z15");
}

TEST_F(Level10, AFullStripTakesNoSlotThirtyOne) {
    for (int k = 1; k <= 30; ++k) *room().strip.slotAt(k) = {1, 9};
    double y = room().icon(4)->y();
    pick("z12", "stobj4");
    EXPECT_EQ(room().strip.space, 31);
    EXPECT_EQ(room().icon(4)->y(), y);
    EXPECT_EQ(room().strip.slotAt(30)->objId, 9);
}

TEST_F(Level10, ARemovalFreesOnlyTheSlotThatStillHoldsTheItem) {
    pick("z12", "stobj4");
    pick("z8", "stobj5");
    room().removeItem(4);
    ASSERT_EQ(room().strip.slotAt(1)->objId, 5);
    room().removeItem(4);  // its slot is item 5's now
    room().removeItem(3);  // never picked
    EXPECT_TRUE(room().strip.used(1));
    EXPECT_EQ(room().strip.slotAt(1)->objId, 5);
    EXPECT_TRUE(room().icon(5)->visible());
    EXPECT_EQ(room().icon(5)->y(), 0);
}

TEST_F(Level10, PicturesOfItemFiveAreNeverPickClips) {
    for (const char* view : {"bg1", "z15"}) {
        SCOPED_TRACE(view);
        room().gotoAndStop(view);
        auto* picture = room().find("stobj5");
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->hasListener(plat::EventType::Press, "addfunction"));
        EXPECT_FALSE(picture->handCursor());
        room().gotoAndStop("z1");
    }
}

TEST_F(Level10, FiveItemsFillTheFirstPageAndARemovalClosesTheGap) {
    pick("z12", "stobj4");
    pick("z8", "stobj5");
    pick("z10", "stobj3");
    room().a[1] = true;
    pick("z1", "stobj1");
    pick("z4", "bucket_mc.stobj2");
    const int order[] = {4, 5, 3, 1, 2};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(room().icon(order[k])->y(), 140 * k) << "item " << order[k];
    // a full first page offers no next page here: only an item in slot 6 would
    room().strip.checkout();
    EXPECT_FALSE(room().strip.inVar1);
    EXPECT_TRUE(room().find("nexthit")->visible());
    room().removeItem(5);
    for (int n : {3, 1, 2}) EXPECT_EQ(room().strip.slotAt(room().strip.iconAt(n)->refid)->objId, n);
    EXPECT_EQ(room().icon(3)->y(), 140);
    EXPECT_EQ(room().icon(2)->y(), 420);
    // with slot 6 never used, no rule offers the next page
    EXPECT_DOUBLE_EQ(room().find("next_inv")->alpha(), 0.58);
    EXPECT_TRUE(room().find("nexthit")->visible());
    EXPECT_TRUE(room().find("prevhit")->visible());
}

TEST_F(Level10, TheExitKeyOpensTheDoorOnlyOnceTheDialLockIsOpen) {
    pick("z10", "stobj3");
    room().gotoAndStop("z11");
    auto select = pressOn(room().icon(3));
    room().selectfun(select);
    auto door = pressOn(room().find("door_mc.doorHit1"));
    room().doorHit1fn(door);
    EXPECT_EQ(frameOf("door_mc"), 1);
    EXPECT_TRUE(room().icon(3)->visible());
    EXPECT_FALSE(room().icon(3)->glow().has_value());
    EXPECT_FALSE(room().b[5]);
    room().a[7] = true;
    room().doorHit1fn(door);  // still held, though no longer glowing
    EXPECT_EQ(frameOf("door_mc"), 2);
    EXPECT_FALSE(room().icon(3)->visible());
    EXPECT_TRUE(room().find("stop_panel")->visible());
    EXPECT_FALSE(room().find("backbtn")->visible());
}

// The pieces' pointer listeners sit on the stage under fixed names; a room that went while a
// piece was held must not keep the next room's listeners out.
TEST_F(Level10, APieceHeldWhenTheRoomWentLeavesTheNextRoomsDragWorking) {
    const plat::Point m1{350, 470}, rect1{170, 210};  // stage points of m1 and rect1 in "z4"
    room().gotoAndStop("z4");
    p.stage->pointerDown(m1);
    p.stage->removeChild(roomPtr.get());
    roomPtr = std::dynamic_pointer_cast<level10>(p.createByName("level10"));
    p.stage->addChild(roomPtr);
    p.clock.advanceBy(200);
    room().gotoAndStop("z4");
    p.stage->pointerDown(m1);
    p.stage->pointerMove(rect1);
    auto* piece = room().find("bucket_mc.m1");
    EXPECT_DOUBLE_EQ(piece->x(), 14.65);
    EXPECT_DOUBLE_EQ(piece->y(), -51.35);
    p.stage->pointerUp(rect1);
    EXPECT_FALSE(p.stage->hasListeners(plat::EventType::Move));
}

}  // namespace
