/*
 * Checks the shell's clock arithmetic on fixed values: a count of seconds becomes a score,
 * two-digit texts or a sum over the levels.
 */
#include <gtest/gtest.h>

#include "shell/ClockMath.h"

using namespace shell;

TEST(LevelScore, FromTheClockCount) {
    struct Case {
        int count, score;
    };
    // The score is 5000000 divided by the count, fraction dropped: a count of 3 gives 1666666 and
    // 5000001 gives 0. A count of 0 scores 0 instead of dividing.
    for (auto c : {Case{0, 0}, Case{1, 5000000}, Case{3, 1666666}, Case{60, 83333}, Case{95, 52631}, Case{30, 166666},
                   Case{120, 41666}, Case{3600, 1388}, Case{5000000, 1}, Case{5000001, 0}})
        EXPECT_EQ(scoreOf(c.count), c.score) << "count " << c.count;
}

TEST(LevelClock, MinutesAndSecondsAsTwoDigitTexts) {
    struct Case {
        long long count;
        const char *min, *sec;
    };
    for (auto c : {Case{0, "00", "00"}, Case{59, "00", "59"}, Case{60, "01", "00"}, Case{61, "01", "01"},
                   Case{6000, "100", "00"}}) {
        MinSec t = minSecOf(c.count);
        EXPECT_EQ(t.min, c.min) << c.count;
        EXPECT_EQ(t.sec, c.sec) << c.count;
    }
}

TEST(GameEnd, TotalTimeText) {
    EXPECT_EQ(totalTimeText(0), "00:00");
    EXPECT_EQ(totalTimeText(59), "00:59");
    EXPECT_EQ(totalTimeText(725), "12:05");
    EXPECT_EQ(totalTimeText(6000), "100:00");
}

TEST(GameEnd, SumsAllLevelsAndStaysInRange) {
    shell::PerLevel<int> v;
    EXPECT_EQ(sumLevels(v), 0);
    v[0] = 999;  // index 0 is no level
    v[1] = 5000000;
    v[24] = 3;
    EXPECT_EQ(sumLevels(v), 5000003);
    // Two levels already pass the int range, so the sum stops at the largest int.
    v.fill(2000000000);
    EXPECT_EQ(sumLevels(v), 2147483647);
}
