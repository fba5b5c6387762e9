#pragma once

#include <span>
#include <vector>

#include "rooms6to10/shared/puzzles/Puzzle69.h"

namespace rooms6to10 {

// One dial lock: its dials s1..sN step one face per press and wrap round.
struct DialSet {
    const char* name;
    int faces;             // frames per dial
    std::vector<int> all;  // the solution, from index 1 (index 0 unused)
    const char* gate;      // null: the lock opens without one
    Solve solve;
};

class DialLock : public Puzzle69 {
public:
    DialLock(plat::Platform& platform, const DialSet& set);
    static std::span<const DialSet> sets();

    void buttonfunc();
    void click_fun1(plat::Event& e);
    void out1fun1();

    std::vector<int> all;
    int count = 0;  // matching dials in a row; carries over from press to press
    int str = 0;    // the dial pressed last
    int cf = 0;     // its frame before the press
    int cnt = 0;    // its frame after the press

private:
    int dials() const { return static_cast<int>(all.size()) - 1; }
    const DialSet& set_;
};

}  // namespace rooms6to10
