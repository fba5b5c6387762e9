// Every room's strip on every page it has, forth and back: the slots of earlier pages parked, the
// page's first slot at the first home and every later slot five homes on per page, each item's
// icon with its slot; a next step on the last page stays there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/display/Names.h"
#include "platform/support/QuietPlatform.h"
#include "roomkit/Strip.h"
#include "rooms1to5/level1/level1.h"
#include "rooms1to5/shared/Room25.h"
#include "rooms6to10/level10/level10.h"
#include "rooms6to10/shared/Room69.h"

namespace {

using roomkit::Strip;

struct PagedStrip {
    const char* level;
    const char* clip;  // the strip's instance name
    int slots;
    int lastPage;
    std::function<Strip&(plat::DisplayObject&)> strip;
};

template <class R>
std::function<Strip&(plat::DisplayObject&)> stripOf() {
    return [](plat::DisplayObject& room) -> Strip& { return dynamic_cast<R&>(room).strip; };
}

struct Point {
    double x, y;
};

// Page p shows slots 5p + 1 to 5p + 5 on homes 1 to 5; slots below wait at the park point.
void expectPage(const PagedStrip& c, Strip& s, const std::vector<Point>& homes, int page, const std::string& step) {
    SCOPED_TRACE(std::string(c.level) + ", " + step + ", page " + std::to_string(page));
    EXPECT_EQ(s.scount1, page);
    for (int k = 1; k <= c.slots; ++k) {
        Point want = k <= 5 * page ? Point{roomkit::kParkX, roomkit::kParkY} : homes[k - 5 * page];
        auto* slot = s.slotClip(k);
        ASSERT_TRUE(slot) << k;
        EXPECT_DOUBLE_EQ(slot->x(), want.x) << "slot " << k;
        EXPECT_DOUBLE_EQ(slot->y(), want.y) << "slot " << k;
        if (k > s.items()) continue;
        auto* icon = s.iconClip(k);
        ASSERT_TRUE(icon) << k;
        EXPECT_DOUBLE_EQ(icon->x(), want.x) << "icon " << k;
        EXPECT_DOUBLE_EQ(icon->y(), want.y) << "icon " << k;
    }
}

TEST(StripPages, EveryPageForthAndBack) {
    using rooms1to5::level1;
    using rooms1to5::Room25;
    using rooms6to10::level10;
    using rooms6to10::Room69;
    const PagedStrip cases[] = {
        {"level1", "storagedevice", 30, 5, stripOf<level1>()}, {"level2", "inventory", 15, 1, stripOf<Room25>()},
        {"level3", "inventory", 15, 1, stripOf<Room25>()},     {"level4", "inventory", 15, 1, stripOf<Room25>()},
        {"level5", "inventory", 15, 1, stripOf<Room25>()},     {"level6", "invent", 30, 4, stripOf<Room69>()},
        {"level7", "invent", 30, 4, stripOf<Room69>()},        {"level8", "invent", 30, 4, stripOf<Room69>()},
        {"level9", "invent", 30, 4, stripOf<Room69>()},        {"level10", "inventorybox1", 30, 4, stripOf<level10>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        QuietPlatform q;
        game::assemble(q.p);
        auto room = q.p.createByName(c.level);
        ASSERT_TRUE(room);
        q.p.stage->addChild(room);
        q.p.clock.advanceBy(200);  // the room start, in every family
        Strip& s = c.strip(*room);
        ASSERT_EQ(s.slots(), c.slots);
        std::vector<Point> homes(static_cast<std::size_t>(c.slots) + 1);
        for (int k = 1; k <= c.slots; ++k) {
            auto* slot = room->find(std::string(c.clip) + "." + plat::numbered("pos", k));
            ASSERT_TRUE(slot) << k;
            homes[static_cast<std::size_t>(k)] = {slot->x(), slot->y()};
        }
        for (int n = 1; n <= s.items(); ++n) s.addstore(n);  // item n in slot n

        expectPage(c, s, homes, 0, "start");
        for (int p = 1; p <= c.lastPage; ++p) {
            s.movenext_inv();
            expectPage(c, s, homes, p, "next");
        }
        s.movenext_inv();
        expectPage(c, s, homes, c.lastPage, "next on the last page");
        for (int p = c.lastPage - 1; p >= 0; --p) {
            s.moveprev_inv();
            expectPage(c, s, homes, p, "previous");
        }
        s.moveprev_inv();
        expectPage(c, s, homes, 0, "previous on page 0");
    }
}

}  // namespace
