#pragma once

#include <span>
#include <vector>

#include "rooms6to10/shared/puzzles/Puzzle69.h"

namespace rooms6to10 {

// One press puzzle: pieces prefix1..prefixN that take presses, and the rule that reads them.
struct PressSet {
    enum class Rule {
        Sequence,  // buttons to press in order; the progress lives in the room's flags
        RowTurn,   // each button turns one row of symbols by one cell
        Counts,    // each button to be pressed an exact number of times
    };
    // RowTurn: cell `mark` is marked while the symbol of cell `watch` shows frame `shows`, and
    // then its own symbol shows `forces`.
    struct MarkRule {
        int watch, shows, mark, forces;
    };
    const char* name;
    Rule rule;
    const char* prefix;
    int pieces;
    const char* key;  // the press handler's name
    int64_t armMs;
    const char* gate;  // Sequence: needed for the first step; Counts: part of the solved test
    Solve solve;
    const char* progress = nullptr;  // Sequence: the room's flags progress1..progressN, one per step
    int steps = 0;
    std::vector<int> targets{};                 // Counts: the presses each button needs
    std::vector<int> start{};                   // RowTurn: the symbols' frames at arming
    std::vector<MarkRule> marks{};              // RowTurn, applied in this order after every turn
    std::vector<std::pair<int, int>> solved{};  // RowTurn: (cell, frame) that must hold
};

class PressPuzzle : public Puzzle69 {
public:
    PressPuzzle(plat::Platform& platform, const PressSet& set);
    static std::span<const PressSet> sets();

    void buttonfunc();
    void click_fun(plat::Event& e);

    std::vector<int> counters;  // Counts: cnt, cnt1, cnt2

private:
    void sequencePress(int k);
    void rowPress(int r);
    void countPress(int k);
    // The inner symbol of cell k, and its frame.
    plat::Timeline* inner(int k) const;
    int innerFrame(int k) const;
    void mark(int k, bool on) const;
    const PressSet& set_;
};

}  // namespace rooms6to10
