#pragma once

#include <string>

#include "shell/PerLevel.h"

namespace shell {

// The level's score from its clock count: 50000 / count * 100 in doubles, cut toward zero;
// a count of 0 (an infinite quotient) scores 0.
int scoreOf(int count);

// Decimal text with a leading "0" when shorter than two characters.
std::string twoDigits(long long v);

// Minutes and seconds of a count, as the clock writes them: {"01", "05"} for 65 s.
struct MinSec {
    std::string min, sec;
};
MinSec minSecOf(long long seconds);

// "mm:ss" of a total time, minutes unbounded: 725 s is "12:05", 6000 s "100:00".
std::string totalTimeText(long long seconds);

// Sum of entries 1..24, kept inside the int range however wild a damaged store was.
int sumLevels(const PerLevel<int>& perLevel);

}  // namespace shell
