#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "nature/randomNumber.h"
#include "platform/Platform.h"

using nature::randomNumber;

namespace {

// A source that hands out the given fractions in turn.
randomNumber::Source fixed(std::vector<double> rs) {
    auto i = std::make_shared<std::size_t>(0);
    return [rs = std::move(rs), i] { return rs[(*i)++ % rs.size()]; };
}

// How often each number comes first when r runs evenly over [0, 1) in `steps` steps.
std::map<int, int> firstDraws(int lo, int hi, int steps) {
    std::map<int, int> counts;
    for (int s = 0; s < steps; ++s) {
        double r = (s + 0.5) / steps;  // mid-steps, never on a rounding edge
        counts[randomNumber::generateRandom(lo, hi, fixed({r, 0.0}))[0]] += 1;
    }
    return counts;
}

}  // namespace

TEST(GenerateRandom, SmallAndEmptyRanges) {
    EXPECT_EQ(randomNumber::generateRandom(5, 5, fixed({0.7})), std::vector<int>{5});
    EXPECT_TRUE(randomNumber::generateRandom(3, 2, fixed({0.7})).empty());
}

TEST(GenerateRandom, PositionIsRoundedFractionOfWhatIsLeft) {
    // n left: k = floor(r * (n - 1) + 0.5); the pool closes up after every draw.
    EXPECT_EQ(randomNumber::generateRandom(1, 4, fixed({0.0, 0.0, 0.0, 0.0})), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(randomNumber::generateRandom(1, 4, fixed({0.99, 0.99, 0.99, 0.0})), (std::vector<int>{4, 3, 2, 1}));
    // 0.5 * 3 + 0.5 = 2 -> 3; then 0.25 * 2 + 0.5 = 1 -> pool {1,2,4}[1] = 2; halves round up.
    EXPECT_EQ(randomNumber::generateRandom(1, 4, fixed({0.5, 0.25, 0.5, 0.0})), (std::vector<int>{3, 2, 4, 1}));
}

TEST(GenerateRandom, FirstDrawFavoursTheMiddle) {
    // Ends get half the chance of each inner position: 1/(2(n-1)) against 1/(n-1).
    EXPECT_EQ(firstDraws(1, 2, 1200), (std::map<int, int>{{1, 600}, {2, 600}}));
    EXPECT_EQ(firstDraws(1, 3, 1200), (std::map<int, int>{{1, 300}, {2, 600}, {3, 300}}));
    EXPECT_EQ(firstDraws(1, 4, 1200), (std::map<int, int>{{1, 200}, {2, 400}, {3, 400}, {4, 200}}));
}

TEST(GenerateRandom, SeededPlatformGivesEveryNumberOnceAndRepeats) {
    plat::PlatformOptions o;
    o.seed = 42;
    std::ostringstream quiet;
    o.out = &quiet;
    plat::Platform a(o), b(o);
    auto first = randomNumber::generateRandom(1, 12, a);
    EXPECT_EQ(first, randomNumber::generateRandom(1, 12, b));
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);
}

TEST(GenerateRandom, SourceThatReachesOneStaysInsideThePool) {
    EXPECT_EQ(randomNumber::generateRandom(1, 3, fixed({1.0})), (std::vector<int>{3, 2, 1}));
}

TEST(Randomize, LeavesOutALeadingPlaceholder) {
    std::vector<std::string> withPlaceholder{"", "a", "b", "c"};
    auto out = randomNumber::randomize(withPlaceholder, fixed({0.0}));
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(randomNumber::randomize({"x", "y"}, fixed({0.99})), (std::vector<std::string>{"y", "x"}));
    EXPECT_TRUE(randomNumber::randomize({}, fixed({0.5})).empty());
    EXPECT_TRUE(randomNumber::randomize({""}, fixed({0.5})).empty());
}
