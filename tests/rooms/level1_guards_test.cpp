// The strip's guards: steps the game never takes on its own (a 31st slot, an item without a
// carrier class, an item removed twice) change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "game/Game.h"
#include "platform/Platform.h"
#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace {

using rooms1to5::level1;

class Level1Strip : public ::testing::Test {
protected:
    Level1Strip() : platform(options()) {
        game::assemble(platform);
        roomPtr = std::dynamic_pointer_cast<level1>(platform.createByName("level1"));
        platform.stage->addChild(roomPtr);
    }
    static plat::PlatformOptions options() {
        plat::PlatformOptions o;
        o.out = &log;
        return o;
    }
    // A press as the pick clip or the icon would get it.
    static plat::Event pressOn(plat::DisplayObject* o) { return plat::Event{plat::EventType::Press, o, o, {}}; }
    void pick(const char* view, const char* clip) {
        room().gotoAndStop(view);
        auto e = pressOn(room().find(clip));
        room().addstoragefunction(e);
    }
    level1& room() { return *roomPtr; }
    plat::DisplayObject& icon(int n) { return *room().find("storagedevice.obj" + std::to_string(n)); }

    static inline std::ostringstream log;
    plat::Platform platform;
    std::shared_ptr<level1> roomPtr;
};

TEST_F(Level1Strip, FullStripTakesNoThirtyFirstSlot) {
    for (int k = 1; k <= level1::kSlots; ++k) room().strip.slotAt(k)->free = 1;
    auto carrier = std::dynamic_pointer_cast<rooms1to5::ItemCarrier>(platform.createByName("sobj3"));
    ASSERT_TRUE(carrier);
    double parkedY = icon(3).y();
    room().addstorage(carrier, 3);
    EXPECT_EQ(room().strip.space, 31);
    EXPECT_EQ(carrier->refid, 0);
    EXPECT_EQ(icon(3).y(), parkedY);
}

TEST_F(Level1Strip, PickClipOfAnItemWithoutCarrierTakesNoSlot) {
    auto clip = std::make_shared<plat::DisplayObject>(platform);
    clip->setName("thing19");
    room().addChild(clip);
    auto e = pressOn(clip.get());
    room().addstoragefunction(e);
    EXPECT_TRUE(room().th[19]);
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(room().strip.used(1));
}

TEST_F(Level1Strip, ItemRemovedTwiceTakesNoOtherItem) {
    pick("s6", "thing4");
    pick("s7", "pbox.thing5");
    room().removeItem(4);
    ASSERT_EQ(room().strip.slotAt(1)->objId, 5);
    room().removeItem(4);  // slot 1 was item 4's; it now holds item 5
    room().removeItem(7);  // never picked
    EXPECT_TRUE(room().strip.used(1));
    EXPECT_EQ(room().strip.slotAt(1)->objId, 5);
    EXPECT_TRUE(icon(5).visible());
    EXPECT_EQ(icon(5).x(), 0);
}

}  // namespace
