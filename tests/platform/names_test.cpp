// The one name parser every numbered family is read with, and the guarded family type.
#include "platform/display/Names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Family.h"

namespace {

TEST(Names, NumberAfterPrefix) {
    struct Case {
        const char* name;
        const char* prefix;
        std::optional<int> number;
    };
    const Case cases[] = {
        {"hit12", "hit", 12},
        {"hit1", "hit", 1},
        {"hitstobj14", "hitstobj", 14},
        {"levl24", "levl", 24},
        {"thing999999999", "thing", 999999999},
        {"hit", "hit", std::nullopt},                // no digits
        {"hit07", "hit", std::nullopt},              // a leading zero is no member of the family
        {"hit0", "hit", std::nullopt},               // families count from 1
        {"hit1a", "hit", std::nullopt},              // digits only
        {"hit-1", "hit", std::nullopt},              // no sign
        {"hit 1", "hit", std::nullopt},              // no space
        {"hat1", "hit", std::nullopt},               // another prefix
        {"hitstobj5", "hit", std::nullopt},          // a longer prefix is another family
        {"thing1000000000", "thing", std::nullopt},  // ten digits would overflow
        {"", "", std::nullopt},
        {"7", "", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::numberAfter(c.name, c.prefix), c.number) << '"' << c.name << "\" after \"" << c.prefix << '"';
}

TEST(Names, NumberedIsReadBack) {
    for (int n : {1, 9, 10, 30}) EXPECT_EQ(plat::numberAfter(plat::numbered("pos", n), "pos"), n);
}

struct Slot {
    int free = 0;
    int objectId = 0;
};

TEST(Family, OutOfRangeReadsFreshAndKeepsNoWrite) {
    plat::Family<Slot, 30> slot;
    slot[1] = {1, 4};
    slot[30].objectId = 9;
    for (int n : {0, 31, -1, 1000}) {
        EXPECT_FALSE(slot.holds(n)) << n;
        slot[n] = {1, 7};
        slot[n].objectId = 8;
        EXPECT_EQ(slot[n].free, 0) << n;
        EXPECT_EQ(slot[n].objectId, 0) << n;
    }
    EXPECT_EQ(slot[1].objectId, 4);
    EXPECT_EQ(slot[30].objectId, 9);
    int taken = 0;
    for (const auto& s : slot) taken += s.free;
    EXPECT_EQ(taken, 1) << "the spare member is no member";

    plat::Family<bool, 25> th;
    th[26] = true;
    th[25] = true;
    const auto& seen = th;
    EXPECT_FALSE(seen[26]);
    EXPECT_FALSE(seen[0]);
    EXPECT_TRUE(seen[25]);
    th.fill(true);
    EXPECT_TRUE(th[1]);
    EXPECT_FALSE(th[26]);
}

}  // namespace
