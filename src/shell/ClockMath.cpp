/*
 * Turns clock counts into scores, padded time text and totals, without keeping any state.
 */
#include "shell/ClockMath.h"

#include <cmath>
#include <limits>

namespace shell {

// A count of 300 gives 16666.67, cut to 16666.
int scoreOf(int count) {
    if (count == 0) return 0;
    double q = std::trunc(50000.0 / count * 100.0);
    // Only a negative count from a damaged store could leave the range; keep the cast defined.
    if (q > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (q < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(q);
}

// The sign counts as a character: 5 becomes "05", but -5 stays "-5".
std::string twoDigits(long long v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

MinSec minSecOf(long long seconds) { return MinSec{twoDigits(seconds / 60), twoDigits(seconds % 60)}; }

std::string totalTimeText(long long seconds) {
    MinSec t = minSecOf(seconds);
    return t.min + ":" + t.sec;
}

int sumLevels(const PerLevel<int>& perLevel) {
    long long sum = 0;
    // Summed in long long, as adding in int could overflow before the limits are checked.
    for (int v : perLevel) sum += v;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace shell
