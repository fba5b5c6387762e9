// Press puzzles of levels 6 to 9: clock buttons, symbol rows, wheels.
#include <gtest/gtest.h>

#include <set>

#include "puzzles69_fixture.h"
#include "rooms6to10/shared/puzzles/PressPuzzle.h"

namespace {

using puzzles69::PuzzleRoom;
using rooms6to10::PressPuzzle;

// The clue flag nnc lets button 1 count, jkk1 to jkk4 hold the progress, and tyy is the result.
const std::vector<std::string> kClockFlags = {"nnc", "jkk1", "jkk2", "jkk3", "jkk4", "tyy"};

// The expected progress and frames are those straight after the last press, before the solve's
// delay has run.
struct ClockCase {
    const char* name;
    bool gate;
    std::vector<int> presses;
    std::vector<bool> progress;  // jkk1..jkk4 after the presses
    std::vector<int> lit;        // frames of s1..s4
};

// Cases print by their names, so the tests keep their names from build to build.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockButtons : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockButtons, KeepProgressOnlyInOrder) {
    const auto& c = GetParam();
    PuzzleRoom r(kClockFlags);
    r.set("nnc", c.gate);
    auto& clock = r.place<PressPuzzle>("clkpz", "panel3_mc.toyy");
    // The buttons take no press earlier than this, so without the wait the first presses of a case
    // would be lost.
    r.wait(300);
    for (int k : c.presses) r.tap(clock, "s" + std::to_string(k));
    std::vector<bool> progress;
    std::vector<int> lit;
    for (int n = 1; n <= 4; ++n) {
        progress.push_back(r.flag("jkk" + std::to_string(n)));
        lit.push_back(clock.child("s" + std::to_string(n))->currentFrame());
    }
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(lit, c.lit);
    r.wait(300);
    // Progress is kept only in order, so jkk4 set means that all four buttons were pressed
    // rightly.
    bool solved = c.progress[3];
    EXPECT_EQ(r.flag("tyy"), solved);
    EXPECT_EQ(r.content("panel3_mc.toyy").currentFrame(), solved ? 2 : 1);
    EXPECT_EQ(r.freefuns(), solved ? std::vector<int>{1} : std::vector<int>{});
}

// In "startOver", presses 1 and 2 set two flags, 5 clears them, and 1 and 2 set them again. In
// "skipClears", button 3 comes while jkk2 is still false, so the progress of button 1 goes too. A
// repeated button whose flag is already set clears nothing.
INSTANTIATE_TEST_SUITE_P(
    Clkpz, ClockButtons,
    ::testing::Values(ClockCase{"inOrder", true, {1, 2, 3, 4}, {true, true, true, true}, {2, 2, 2, 2}},
                      ClockCase{"repeatKeepsProgress", true, {1, 2, 1, 3, 4}, {true, true, true, true}, {2, 2, 2, 2}},
                      ClockCase{"firstWithoutItsClue", false, {1}, {false, false, false, false}, {1, 1, 1, 1}},
                      ClockCase{"skipClears", true, {1, 3}, {false, false, false, false}, {1, 1, 1, 1}},
                      ClockCase{"strangerClears", true, {1, 2, 3, 7}, {false, false, false, false}, {1, 1, 1, 1}},
                      ClockCase{"startOver", true, {1, 2, 5, 1, 2}, {true, true, false, false}, {2, 2, 1, 1}}),
    [](const auto& c) { return std::string(c.param.name); });

// Progress is read from the room's flags and not from the buttons' frames. With jkk1 and jkk2 set
// beforehand, button 3 counts at once, while button 2 of the new puzzle still shows frame 1.
TEST(ClockButtonsLife, NewPuzzleGoesOnFromTheRoomsProgress) {
    PuzzleRoom r(kClockFlags);
    r.set("jkk1");
    r.set("jkk2");
    auto& clock = r.place<PressPuzzle>("clkpz", "panel3_mc.toyy");
    r.wait(299);
    r.tap(clock, "s3");  // not armed yet
    EXPECT_FALSE(r.flag("jkk3"));
    r.wait(1);
    r.tap(clock, "s3");
    EXPECT_TRUE(r.flag("jkk3"));
    EXPECT_EQ(clock.child("s3")->currentFrame(), 2);
    EXPECT_EQ(clock.child("s2")->currentFrame(), 1);
}

// The clock buttons armed and pressed in order, with their clue seen.
PressPuzzle& solvedClock(PuzzleRoom& r) {
    r.set("nnc");
    auto& clock = r.place<PressPuzzle>("clkpz", "panel3_mc.toyy");
    r.wait(300);
    for (int k : {1, 2, 3, 4}) r.tap(clock, "s" + std::to_string(k));
    // The solve is still pending on return: callers have 300 ms to act before tyy is set.
    return clock;
}

// Once started, the solve does not look at the progress again. Button 5 stays armed after it and
// clears jkk4, yet tyy is set when the delay ends.
TEST(ClockButtonsLife, StrangerAfterTheSolveClearsProgressButTheSolveRuns) {
    PuzzleRoom r(kClockFlags);
    auto& clock = solvedClock(r);
    EXPECT_FALSE(clock.child("s1")->handCursor());
    EXPECT_TRUE(clock.child("s5")->handCursor());
    r.tap(clock, "s5");
    EXPECT_FALSE(r.flag("jkk4"));
    EXPECT_EQ(clock.child("s4")->currentFrame(), 1);
    r.wait(300);
    EXPECT_TRUE(r.flag("tyy"));
}

TEST(ClockButtonsLife, SolveIsLostWhenThePanelShutsWithinItsDelay) {
    PuzzleRoom r(kClockFlags);
    auto& clock = solvedClock(r);
    // The pending action goes with the puzzle, whereas the jkk flags belong to the room and
    // survive it.
    clock.removeFromParent();
    r.wait(300);
    EXPECT_FALSE(r.flag("tyy"));
    EXPECT_TRUE(r.flag("jkk4")) << "the progress stays in the room";
}

// Entry 0 of the turns is for l1, and marked holds the numbers of the cells, s1 to s16, that end
// on frame 2.
struct RowCase {
    const char* name;
    std::vector<int> turns;  // presses of l1..l4, in that order
    bool solved;
    std::set<int> marked;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class SymbolRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SymbolRows, MarkCellsOfRowsInTheirSolvedTurn) {
    const auto& c = GetParam();
    PuzzleRoom r({"sym"});
    auto& rows = r.place<PressPuzzle>("buttonpzl", "panel6_mc.key");
    // The rows take presses without the 300 ms that the clock buttons need.
    r.wait(0);
    for (int row = 1; row <= 4; ++row) r.tap(rows, "l" + std::to_string(row), c.turns[row - 1]);
    std::set<int> marked;
    for (int k = 1; k <= 16; ++k)
        if (rows.child("s" + std::to_string(k))->currentFrame() == 2) marked.insert(k);
    EXPECT_EQ(marked, c.marked);
    r.wait(300);
    EXPECT_EQ(r.flag("sym"), c.solved);
    EXPECT_EQ(r.content("panel6_mc.key").currentFrame(), c.solved ? 2 : 1);
}

// The solving turns 3, 2, 1, 1 mark cells 1, 6, 10 and 14. A fourth press of l1 moves the mark
// from cell 1 to cell 4, and that mark outlasts further turns: 7, 6, 5, 5 is one full turn of four
// more on each row, and it solves with cell 4 still marked.
INSTANTIATE_TEST_SUITE_P(Buttonpzl, SymbolRows,
                         ::testing::Values(RowCase{"solved", {3, 2, 1, 1}, true, {1, 6, 10, 14}},
                                           RowCase{"untouched", {0, 0, 0, 0}, false, {}},
                                           RowCase{"rowOneOnly", {3, 0, 0, 0}, false, {1}},
                                           RowCase{"rowTwoOnePast", {3, 3, 1, 1}, false, {1, 7, 10, 14}},
                                           RowCase{"rowOneTurnedOnKeepsCellFour", {4, 2, 1, 1}, false, {4, 6, 10, 14}},
                                           RowCase{"fullTurnsBackToStart", {4, 4, 4, 4}, false, {4}},
                                           RowCase{"solvedAgainAfterFullTurns", {7, 6, 5, 5}, true, {1, 4, 6, 10, 14}}),
                         [](const auto& c) { return std::string(c.param.name); });

// The last tap of the loop starts the solve. Turning row 3 away 100 ms later does not call it off,
// and the flag is set once 300 ms have passed in all.
TEST(SymbolRowsLife, PressAfterTheSolveDoesNotStopIt) {
    PuzzleRoom r({"sym"});
    auto& rows = r.place<PressPuzzle>("buttonpzl", "panel6_mc.key");
    r.wait(0);
    for (int row = 1; row <= 4; ++row) r.tap(rows, "l" + std::to_string(row), std::vector<int>{3, 2, 1, 1}[row - 1]);
    r.wait(100);
    r.tap(rows, "l3");
    r.wait(200);
    EXPECT_TRUE(r.flag("sym"));
}

struct WheelCase {
    const char* name;
    bool gate;
    std::vector<int> presses;
    bool solved;
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class Wheels : public ::testing::TestWithParam<WheelCase> {};

// The wheels must reach 8, 3 and 6 presses exactly, in any order, with vay2 already set when the
// last of them comes.
TEST_P(Wheels, SolveOnExactTotals) {
    const auto& c = GetParam();
    PuzzleRoom r({"vay2", "dds"});
    r.set("vay2", c.gate);
    auto& wheels = r.place<PressPuzzle>("wheelpzl");
    r.wait(0);
    for (int k : c.presses) {
        r.tap(wheels, "s" + std::to_string(k));
        r.wait(10);
    }
    r.set("vay2");  // too late: any press now passes a total
    // This seventh press of wheel 3 shows that a late clue does not help: "withoutTheClue" had its
    // exact totals before vay2 was set and now stands past them. In the solved cases the extra
    // press comes after the solve and must not stop it.
    r.tap(wheels, "s3");
    r.wait(400);
    EXPECT_EQ(r.flag("dds"), c.solved);
    EXPECT_EQ(r.view(), c.solved ? "s12" : "s1");
}

// The arguments are the totals of wheels 1, 2 and 3. Each round presses 3, 1, 2 and drops a wheel
// whose total is used up: for 8, 3, 6 that is three rounds of 3, 1, 2, then three of 3, 1, then 1
// twice, 17 presses in all.
std::vector<int> interleaved(int a, int b, int c) {
    std::vector<int> p;
    for (int n = 0; n < std::max({a, b, c}); ++n) {
        if (n < c) p.push_back(3);
        if (n < a) p.push_back(1);
        if (n < b) p.push_back(2);
    }
    return p;
}

std::vector<int> inTurn(int a, int b, int c) {
    // The parentheses matter: they make a copies of 1, where braces would make the two elements a
    // and 1.
    std::vector<int> p(a, 1);
    p.insert(p.end(), b, 2);
    p.insert(p.end(), c, 3);
    return p;
}

INSTANTIATE_TEST_SUITE_P(Wheelpzl, Wheels,
                         ::testing::Values(WheelCase{"exact", true, interleaved(8, 3, 6), true},
                                           WheelCase{"inTurn", true, inTurn(8, 3, 6), true},
                                           WheelCase{"overshootOne", true, inTurn(9, 3, 6), false},
                                           WheelCase{"overshootTwo", true, inTurn(8, 4, 6), false},
                                           WheelCase{"short", true, interleaved(8, 2, 6), false},
                                           WheelCase{"withoutTheClue", false, interleaved(8, 3, 6), false}),
                         [](const auto& c) { return std::string(c.param.name); });

// The second press, at 200 ms, counts but does not restart the turn: the wheel is back on frame 1
// with no glow at 300 ms, not at 500. Both presses are in the counters, where entry 1 is wheel 2.
TEST(WheelsLife, WheelRestsThreeHundredMillisecondsAfterItsFirstPress) {
    PuzzleRoom r({"vay2", "dds"});
    auto& wheels = r.place<PressPuzzle>("wheelpzl");
    r.wait(0);
    auto* wheel = wheels.child("s2");
    r.tap(wheels, "s2");
    r.wait(200);
    r.tap(wheels, "s2");
    EXPECT_EQ(wheel->currentFrame(), 2);
    EXPECT_TRUE(wheel->glow().has_value());
    r.wait(100);
    EXPECT_EQ(wheel->currentFrame(), 1);
    EXPECT_FALSE(wheel->glow().has_value());
    EXPECT_EQ(wheels.counters, (std::vector<int>{0, 2, 0}));
}

// Each wheel shows its own turns, turning and at rest.
TEST(WheelsLife, EachWheelShowsItsTurns) {
    PuzzleRoom r({"vay2", "dds"});
    auto& wheels = r.place<PressPuzzle>("wheelpzl");
    r.wait(0);
    // A wheel without the text field gives "(no turns)", so the check fails with a readable value
    // instead of following a null pointer.
    auto turns = [&](const char* wheel) {
        auto* t = wheels.child(wheel)->childAs<plat::TextField>("turns");
        return t ? t->text() : "(no turns)";
    };
    EXPECT_EQ(turns("s1"), "turns: 0");
    for (const char* w : {"s2", "s1", "s2"}) r.tap(wheels, w);
    EXPECT_EQ(turns("s2"), "turns: 2");
    // Longer than a wheel's 300 ms turn, so the texts are now read at rest.
    r.wait(400);
    EXPECT_EQ(turns("s1"), "turns: 1");
    EXPECT_EQ(turns("s2"), "turns: 2");
    EXPECT_EQ(turns("s3"), "turns: 0");
}

}  // namespace
