/*
 * Runs three kinds of press puzzle from one table: buttons in order, rows of symbols that turn,
 * and wheels pressed an exact number of times. Frame 1 arms the pieces after the row's own delay,
 * and click_fun sends each press to the method for the row's rule. Each method updates its state
 * first and tests for the solution afterwards, then hands the solve to the room after a short
 * wait. That state lives in the room's flags, in the frames of the symbols, or in the counters.
 */
#include "rooms6to10/shared/puzzles/PressPuzzle.h"

#include <algorithm>

#include "platform/display/Names.h"
#include "platform/display/TextField.h"

namespace rooms6to10 {

namespace {

constexpr int64_t kSolveMs = 300;
constexpr int64_t kWheelMs = 300;
constexpr int kUnlit = 1, kLit = 2;
constexpr int kPlain = 1, kMarked = 2;
constexpr int kRest = 1, kTurning = 2;
constexpr int kRowLength = 4;

using Rule = PressSet::Rule;

// Each puzzle keeps a reference to its row, so the rows must outlive the puzzles and the vector
// must not change.
const std::vector<PressSet> kSets = {
    {"clkpz", Rule::Sequence, "s", 10, "click_fun1", 300, "nnc", {"tyy", 1, nullptr, "panel3_mc.toyy"}, "jkk", 4},
    {"buttonpzl",
     Rule::RowTurn,
     "l",
     4,
     "click_fun",
     0,
     nullptr,
     {"sym", 0, nullptr, "panel6_mc.key"},
     nullptr,
     0,
     {},
     {1, 3, 3, 2, 4, 3, 2, 2, 4, 1, 2, 4, 1, 3, 4, 1},
     {{3, 2, 1, 3}, {5, 3, 7, 2}, {8, 3, 6, 2}, {16, 4, 14, 1}, {12, 2, 10, 4}},
     {{1, 3}, {2, 3}, {5, 2}, {6, 2}, {10, 4}, {12, 2}, {13, 1}, {14, 1}}},
    {"wheelpzl", Rule::Counts, "s", 3, "click_fun", 0, "vay2", {"dds", 0, "s12"}, nullptr, 0, {8, 3, 6}},
};

}  // namespace

std::span<const PressSet> PressPuzzle::sets() { return kSets; }

PressPuzzle::PressPuzzle(plat::Platform& platform, const PressSet& set)
    : Puzzle69(platform, set.name), counters(set.targets.size()), set_(set) {
    addFrameScript(1, [this] { laterWhileShown(set_.armMs, [this] { buttonfunc(); }); });
}

void PressPuzzle::buttonfunc() {
    // Lays out the symbols for RowTurn; the other rules have an empty start list and skip this.
    for (int k = 1; k <= static_cast<int>(set_.start.size()); ++k)
        if (auto* h = inner(k)) h->gotoAndStop(set_.start[k - 1]);
    arm(set_.prefix, set_.pieces, set_.key, &PressPuzzle::click_fun);
}

void PressPuzzle::click_fun(plat::Event& e) {
    int k = pressed(e, set_.prefix);
    // A press whose name gives no number comes back as 0 and stops here, before k is used as an
    // index.
    if (k < 1 || k > set_.pieces) return;
    switch (set_.rule) {
        case Rule::Sequence: sequencePress(k); break;
        case Rule::RowTurn: rowPress(k); break;
        case Rule::Counts: countPress(k); break;
    }
}

// A step counts only while the one before it holds; anything else starts the sequence over.
void PressPuzzle::sequencePress(int k) {
    auto step = [this](int n) { return plat::numbered(set_.progress, n); };
    // In clkpz button 1 needs nnc and button 3 needs jkk2. Buttons 5 to 10 belong to no step, so
    // they fail the first test and start the sequence over.
    bool accepted = k <= set_.steps && (k == 1 ? flagOn(set_.gate) : flagOn(step(k - 1)));
    if (accepted) {
        raise(step(k));
        show(set_.prefix, k, kLit);
    } else {
        // The wrong press itself does not count as a new first step: pressing 1 and then 3 clears
        // jkk1 too, and button 1 is due again.
        for (int n = 1; n <= set_.steps; ++n) setFlag(step(n), false);
        for (int n = 1; n <= set_.pieces; ++n) show(set_.prefix, n, kUnlit);
    }
    // The last flag can stand for the whole sequence, since a step is raised only on top of the
    // one before and a wrong press clears them all.
    if (flagOn(step(set_.steps))) {
        disarm(set_.prefix, set_.steps, set_.key);
        laterWhileShown(kSolveMs, [this] { solveRoom(set_.solve); });
    }
}

plat::Timeline* PressPuzzle::inner(int k) const {
    auto* cell = piece("s", k);
    return cell ? cell->childAs<plat::Timeline>(plat::numbered("h", k)) : nullptr;
}

// A missing symbol reads as 0, which matches no frame, as frames count from 1.
int PressPuzzle::innerFrame(int k) const {
    auto* h = inner(k);
    return h ? h->currentFrame() : 0;
}

void PressPuzzle::mark(int k, bool on) const { show("s", k, on ? kMarked : kPlain); }

void PressPuzzle::rowPress(int r) {
    // The frames are copied before anything moves, because each cell takes its left neighbour's
    // old frame; reading them live would spread one symbol along the row. Row 1 goes from 1, 3, 3,
    // 2 to 2, 1, 3, 3.
    std::vector<int> snap(set_.start.size() + 1);
    for (int k = 1; k < static_cast<int>(snap.size()); ++k) snap[k] = innerFrame(k);
    int first = kRowLength * (r - 1) + 1, last = first + kRowLength - 1;
    for (int k = first; k <= last; ++k)
        if (auto* h = inner(k)) h->gotoAndStop(snap[k == first ? last : k - 1]);
    // The first row's last cell takes the first cell's mark as the row turns, and keeps it.
    if (r == 1 && frameOf("s", first) == kMarked) mark(last, true);
    // After three turns row 1 shows 3, 3, 2, 1: cell 3 shows 2, so cell 1 is marked and set to 3.
    // A rule that does not hold takes the mark off but leaves the symbol as it turned.
    for (const auto& m : set_.marks) {
        bool holds = innerFrame(m.watch) == m.shows;
        mark(m.mark, holds);
        if (auto* h = inner(m.mark); h && holds) h->gotoAndStop(m.forces);
    }
    // Tested after the mark rules, so forced symbols count. Only the eight listed cells matter.
    bool solved = std::all_of(set_.solved.begin(), set_.solved.end(),
                              [this](const auto& cf) { return innerFrame(cf.first) == cf.second; });
    // No disarming: a later press that leaves it solved runs the action again, to no new effect.
    if (solved) laterWhileShown(kSolveMs, [this] { solveRoom(set_.solve); });
}

void PressPuzzle::countPress(int k) {
    if (k > static_cast<int>(counters.size())) return;
    ++counters[k - 1];
    if (auto* wheel = piece(set_.prefix, k)) {
        wheel->gotoAndStop(kTurning);
        wheel->setGlow(selectionGlow());
        // The turns so far, to check against the wheel diagram.
        if (auto* turns = wheel->childAs<plat::TextField>("turns"))
            turns->setText("turns: " + std::to_string(counters[k - 1]));
    }
    // The wheel is looked up again by number when the wait ends, so no pointer to it is kept
    // meanwhile.
    laterWhileShown(kWheelMs, [this, k] {
        if (auto* wheel = piece(set_.prefix, k)) {
            wheel->gotoAndStop(kRest);
            wheel->setGlow(std::nullopt);
        }
    });
    // Counters only rise: one press too many and this puzzle can no longer be solved.
    if (counters != set_.targets || !flagOn(set_.gate)) return;
    // Reached when the wheels stand at exactly 8, 3 and 6 presses and vay2 is set at that same
    // press.
    disarm(set_.prefix, set_.pieces, set_.key);
    laterWhileShown(kSolveMs, [this] { solveRoom(set_.solve); });
}

}  // namespace rooms6to10
