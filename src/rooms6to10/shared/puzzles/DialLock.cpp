/*
 * Runs the locks whose dials are turned face by face until they show a set combination. Frame 1
 * arms the dials after a short wait; each press then steps one dial and scans the whole row
 * against the solution. When the run of matches reaches the number of dials, the dials are
 * disarmed and, after a second wait, the room gets the solve.
 */
#include "rooms6to10/shared/puzzles/DialLock.h"

#include "roomkit/Dials.h"

namespace rooms6to10 {

namespace {

constexpr int64_t kArmMs = 300;
constexpr int64_t kSolveMs = 300;

const std::vector<DialSet> kSets = {
    {"aa", 10, {0, 6, 9, 3, 8}, "jjd", {"aa1", 0, "s2"}},
    {"arr", 4, {0, 4, 3, 2, 1}, "aaf", {"aa2", 0, "s10"}},
    {"brd", 4, {0, 4, 3, 2, 1}, "hoii", {"aa5", 0, "s7"}},
    {"bxpz", 10, {0, 2, 1, 3}, "fds", {"aa9", 3, nullptr, "panel1_mc.box"}},
    {"lppz", 26, {0, 2, 5, 14, 14, 25}, "bgol", {"aa3", 2, "s16"}},
    {"flwrDraw", 4, {0, 1, 2, 3, 4}, "woo", {"aa1", 0, "s2"}},
    {"colorPzel", 4, {0, 4, 1, 2, 3}, "fd", {"aa3", 2, "s2"}},
    {"numPzl", 10, {0, 7, 3, 9, 5}, "cen", {"aa2", 1, "s2"}},
    {"numPzl1", 10, {0, 3, 6, 10, 7}, "yy", {"aa4", 4, "s12"}},
    {"numPzl3_lvl3", 26, {0, 20, 15, 14, 25}, "seet", {"bingo", 3, nullptr, "panel2_mc.suit"}},
    {"rotatepzl", 7, {0, 6, 3, 4, 2, 2, 4, 3, 6, 3, 6, 2, 4}, "ic", {"bingo", 2, "s4"}},
    {"flowerpzl", 4, {0, 1, 2, 3, 4}, "vay", {"bingo", 0, "s2"}},
    {"symbolpzl", 4, {0, 4, 3, 2, 1}, "yv", {"tango", 1, "s14"}},
    {"windowpzl", 10, {0, 9, 7, 4, 8}, nullptr, {"rare", 0, "s19"}},
};

}  // namespace

std::span<const DialSet> DialLock::sets() { return kSets; }

DialLock::DialLock(plat::Platform& platform, const DialSet& set)
    : Puzzle69(platform, set.name), all(set.all), set_(set) {
    // Armed only a moment after it shows, so the press that opened the view turns no dial.
    addFrameScript(1, [this] { laterWhileShown(kArmMs, [this] { buttonfunc(); }); });
}

void DialLock::buttonfunc() { arm("s", dials(), "click_fun1", &DialLock::click_fun1); }

void DialLock::click_fun1(plat::Event& e) {
    int k = pressed(e, "s");
    auto* dial = piece("s", k);
    if (!dial) return;
    str = k;
    cf = dial->currentFrame();
    cnt = roomkit::stepDial(*dial);
    // While the gate is down each dial counts as wrong, so raising it opens nothing until the next
    // press scans again.
    bool gate = !set_.gate || flagOn(set_.gate);
    // The carried count can reach the total early, but then every dial is right: with dial 2 of
    // four wrong, a scan leaves 2 for dials 3 and 4, and turning dial 2 right opens the lock at i
    // = 2.
    for (int i = 1; i <= dials(); ++i) {
        if (gate && frameOf("s", i) == all[i]) {
            if (++count == dials()) {
                // Comes before the wait, so that no press turns a dial away in between; the key
                // must be the one used for arming.
                disarm("s", dials(), "click_fun1");
                laterWhileShown(kSolveMs, [this] { out1fun1(); });
                return;
            }
        } else {
            count = 0;
        }
    }
}

void DialLock::out1fun1() { solveRoom(set_.solve); }

}  // namespace rooms6to10
