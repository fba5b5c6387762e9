// The puzzles of rooms outside the game, played on a fixture room that offers their members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "rooms/OutsideFixture.h"
#include "rooms1to5/outside/clockfn.h"
#include "rooms1to5/outside/puzzleiswap.h"

namespace {

using outsidetest::OutsideFixture;

// --- clockfn

// The clock's view, with drags of its hand.
struct ClockPlay {
    ClockPlay() { f.view("clock"); }
    // Looked up afresh at each call, so it gives null once the view that holds the clock is gone,
    // and the new clock after that view is entered again.
    rooms1to5::clockfn* clock() { return dynamic_cast<rooms1to5::clockfn*>(f.find("clockfn")); }
    // The grip turns with the face, so its place on the stage has to be asked for at each press.
    plat::DisplayObject* grip() { return f.find("clockfn.big.r1hit"); }
    // The point on the face at that angle (degrees clockwise from right), as far out as the grip.
    plat::Point at(double deg) {
        // The origin of "big" is the point the hand turns about. Stage y grows downward, so
        // positive angles go clockwise: at(90) is 150 below this point and at(-90) is 150 above
        // it.
        plat::Point c = f.find("clockfn.big")->localToGlobal({0, 0});
        double rad = deg * std::numbers::pi / 180.0;
        return {c.x + 150 * std::cos(rad), c.y + 150 * std::sin(rad)};
    }
    // Presses wherever the grip stands now, so a second drag starts from where the first one left
    // the hand.
    void press() { f.platform().stage->pointerDown(grip()->boundsIn(nullptr).centre()); }
    void move(int deg) { f.platform().stage->pointerMove(at(deg)); }
    void release(int deg) { f.platform().stage->pointerUp(at(deg)); }
    // Presses the grip, moves the pointer through the angles and lets go at the last one.
    void drag(const std::vector<int>& angles) {
        // The last angle is both moved to and let go at, so the hand is already there when the
        // pointer goes up. The list must not be empty, since back() needs an element.
        press();
        for (int a : angles) move(a);
        release(angles.back());
    }
    OutsideFixture f;
};

TEST(ClockPuzzle, DragsMarkTheHandsPath) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> drags;  // angles of each drag, let go at the last
        // count1 and count2 are the clock's own members after the last drag. In each row the lock
        // is solved exactly when both are true.
        bool count1, count2, solved;
    };
    // In the fourth row -90 sets count1 and the later 90 clears it, so letting go at 0 leaves
    // count2 alone. In the last row 90 comes before -90 and does no harm.
    const Case cases[] = {
        {"over the top mark, let go on the right mark", {{-100, -90, -45, 0}}, true, true, true},
        {"let go on the right mark without the top mark", {{-45, 0}}, false, true, false},
        {"top mark, then the left mark: dead for good", {{-90, -135, 180}, {-90, -45, 0}}, false, true, false},
        {"top mark, then the bottom mark, let go on the right", {{-90, 0, 45, 90, 45, 0}}, false, true, false},
        {"top mark, let go away from the right mark", {{-90, -45}}, true, false, false},
        {"top mark in one drag, the right mark in the next", {{-90, -45}, {-30, 0}}, true, true, true},
        {"the top mark again after the bottom mark", {{90, 45, -45, -90, -45, 0}}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new clock for each row, but one clock for all drags of a row: the marks have to carry
        // over from one drag to the next for the third and sixth rows to mean anything.
        ClockPlay p;
        for (const auto& d : c.drags) p.drag(d);
        EXPECT_EQ(p.clock()->count1, c.count1);
        EXPECT_EQ(p.clock()->count2, c.count2);
        EXPECT_FALSE(p.clock()->dragging());
        EXPECT_TRUE(p.grip()->handCursor());
        // The solve step comes 100 ms after the release. 99 ms shows that nothing happens early,
        // and the one further millisecond brings the flag and the view change together.
        p.f.wait(99);
        EXPECT_TRUE(p.f.room().views.empty());
        p.f.wait(1);
        EXPECT_EQ(p.f.room().flags["open27"], c.solved);
        ASSERT_EQ(p.f.room().views.size(), c.solved ? 1u : 0u);
        if (c.solved) {
            EXPECT_EQ(p.f.room().views[0].label, "colorpg");
        }
        // Holds for the solved rows too: this lock changes the view without showing an advert.
        EXPECT_EQ(p.f.adverts(), 0);
    }
}

TEST(ClockPuzzle, HandPointsAtThePointerInWholeDegreesClockwise) {
    struct Case {
        // Offset of the pointer from the hand's turning point, in stage units.
        double dx, dy;
        int angle;
    };
    // The angle is rounded to the nearest degree, and straight left gives 180, not -180. An offset
    // of (100, 0.87) is about 0.498 degrees and gives 0, while (100, 0.88) is about 0.504 and
    // gives 1.
    const Case cases[] = {{100, 0, 0},    {0, 100, 90},     {-100, 0, 180},      {0, -100, -90},
                          {100, 100, 45}, {-100, -1, -179}, {100, 0.87, 0},      {100, -0.88, -1},
                          {100, 0.88, 1}, {-100, 1, 179},   {-57.7, -100, -120}, {1, 1000, 90}};
    ClockPlay p;
    plat::Point c = p.f.find("clockfn.big")->localToGlobal({0, 0});
    // One press serves all rows: the hand follows the pointer only during a drag, and no row lets
    // go.
    p.press();
    for (const auto& k : cases) {
        p.f.platform().stage->pointerMove({c.x + k.dx, c.y + k.dy});
        EXPECT_EQ(p.clock()->angle, k.angle) << k.dx << ", " << k.dy;
        EXPECT_EQ(p.f.find("clockfn.big")->rotation(), k.angle);
    }
}

TEST(ClockPuzzle, GripIsDeadWhileOpen) {
    ClockPlay p;
    // Set after the view was entered, so the test shows that the grip reads the flag at the press
    // and not just when the clock is created.
    p.f.room().flags["open27"] = true;
    p.press();
    EXPECT_FALSE(p.clock()->dragging());
    p.move(-90);
    EXPECT_FALSE(p.clock()->count1);
    // -135 is where the hand stands before anything turns it. The move to -90 would have changed
    // it had a drag begun.
    EXPECT_EQ(p.f.find("clockfn.big")->rotation(), -135);
}

TEST(ClockPuzzle, DragWithinTheStepAfterASolutionEndsQuietly) {
    ClockPlay p;
    p.drag({-90, 0});
    p.f.wait(50);
    // Halfway through the 100 ms step "open27" is not yet set, so the grip still takes a press and
    // a second drag begins.
    p.press();
    EXPECT_TRUE(p.clock()->dragging());
    p.move(-45);
    p.f.wait(50);
    // The second drag neither cancels the pending step nor adds another one.
    ASSERT_EQ(p.f.room().views.size(), 1u);
    EXPECT_TRUE(p.f.room().flags["open27"]);
    // The view went to "colorpg" and took the clock, and its drag, along.
    EXPECT_EQ(p.clock(), nullptr);
    // A drag listens on the stage, which outlives the clock. A listener left behind would be
    // called for a clock that is gone.
    EXPECT_FALSE(p.f.platform().stage->hasListeners(plat::EventType::Move));
    // The pointer goes up after its drag has vanished. This must not start a second solve step,
    // which the following wait would bring to light.
    p.f.platform().stage->pointerUp({790, 330});
    p.f.wait(200);
    EXPECT_EQ(p.f.room().views.size(), 1u);
}

TEST(ClockPuzzle, ReleaseAfterTheSolutionDoesNothingMore) {
    ClockPlay p;
    // The room still records the view change but stays where it is, so the clock is there to
    // receive the release after the solution.
    p.f.room().followViews = false;
    p.drag({-90, 0});
    p.f.wait(50);
    p.press();
    p.move(-45);
    p.f.wait(50);
    ASSERT_TRUE(p.f.room().flags["open27"]);
    // A release on the right mark with the top mark passed would normally solve the lock. With
    // "open27" already set it just ends the drag and takes the hand cursor off the grip.
    p.release(0);
    EXPECT_FALSE(p.clock()->dragging());
    EXPECT_FALSE(p.grip()->handCursor());
    p.f.wait(200);
    EXPECT_EQ(p.f.room().views.size(), 1u);
}

TEST(ClockPuzzle, ViewLeftDuringADragThenANewClock) {
    ClockPlay p;
    p.press();
    p.move(-90);
    // Leaving the view removes the clock in the middle of its drag, without a release ever
    // reaching it.
    p.f.view("start");
    EXPECT_FALSE(p.f.platform().stage->hasListeners(plat::EventType::Move));
    p.f.platform().stage->pointerMove({640, 180});
    p.f.platform().stage->pointerUp({790, 330});
    p.f.view("clock");
    ASSERT_NE(p.clock(), nullptr);
    // The first clock had passed the top mark at -90. The marks belong to the clock object, so the
    // new one starts without them.
    EXPECT_FALSE(p.clock()->count1);
    p.drag({-90, 0});
    p.f.wait(100);
    EXPECT_TRUE(p.f.room().flags["open27"]);
    EXPECT_EQ(p.f.room().views.size(), 1u);
}

// The step scheduled at the release does not depend on the clock staying on the stage: the flag is
// set and the room is sent to "colorpg" even from another view.
TEST(ClockPuzzle, SolveStepRunsAfterTheViewWasLeft) {
    ClockPlay p;
    p.drag({-90, 0});
    p.f.view("start");
    p.f.wait(100);
    EXPECT_TRUE(p.f.room().flags["open27"]);
    ASSERT_EQ(p.f.room().views.size(), 1u);
    EXPECT_EQ(p.f.room().views[0].label, "colorpg");
}

// --- lev5_puz31 and lev5_puzz2

struct WheelCase {
    // Label of the fixture room's view that holds the lock.
    const char* view;
    const char* lock;
    const char* wheel;               // wheel prefix
    int frames;                      // frames of a wheel
    // Element k - 1 belongs to wheel k, and each value has to lie between 1 and frames.
    std::vector<int> code;           // frames of wheels 1 to 4
    std::vector<const char*> gates;  // the last one is opened late
    // Flag that the solution sets, before the view changes.
    const char* result;
    const char* solveView;
    // Whether the advert is already counted when the view changes. Either way one advert is
    // counted in the end.
    bool advertBeforeView;
};

// Both locks run through the same tests and differ in data alone. The second has a single gate, so
// in the gate test none of its gates is open at the start.
const WheelCase kWheelLocks[] = {
    {"wheels9", "lev5_puz31", "nl", 9, {2, 4, 6, 8}, {"o1", "o2", "o4", "o3"}, "pr3", "greenpg", true},
    {"wheels5", "lev5_puzz2", "n", 5, {5, 2, 3, 4}, {"o6"}, "pr2", "colorpg", false},
};

// For the first row and k = 2 this gives "lev5_puz31.nl2".
std::string wheelPath(const WheelCase& c, int k) { return std::string(c.lock) + "." + c.wheel + std::to_string(k); }

// Presses wheel k until it shows the frame (or the lock has left the view).
void turnTo(OutsideFixture& f, const WheelCase& c, int k, int frame) {
    for (int i = 0; i < c.frames; ++i) {
        // The wheel is looked up before each press because the press that completes the code can
        // change the view and remove the lock. One full turn passes every frame, so the loop needs
        // no more presses than that.
        auto* w = f.timeline(wheelPath(c, k));
        if (!w || w->currentFrame() == frame) return;
        f.tap(wheelPath(c, k));
    }
}

TEST(WheelLocks, ArmAfter100Ms) {
    for (const auto& c : kWheelLocks) {
        SCOPED_TRACE(c.lock);
        OutsideFixture f;
        f.view(c.view);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.timeline(wheelPath(c, k))->currentFrame(), 1);
        f.tap(wheelPath(c, 1));
        // The press before this wait and the one at 99 ms are both lost: they are not kept and
        // played back once the wheels arm.
        f.wait(99);
        f.tap(wheelPath(c, 2));
        EXPECT_EQ(f.timeline(wheelPath(c, 1))->currentFrame(), 1);
        EXPECT_EQ(f.timeline(wheelPath(c, 2))->currentFrame(), 1);
        EXPECT_FALSE(f.find(wheelPath(c, 1))->handCursor());
        f.wait(1);
        EXPECT_TRUE(f.find(wheelPath(c, 1))->handCursor());
        // A full turn ends where it began: a wheel of 5 frames goes 2, 3, 4, 5 and back to 1.
        for (int i = 1; i <= c.frames; ++i) {
            f.tap(wheelPath(c, 1));
            EXPECT_EQ(f.timeline(wheelPath(c, 1))->currentFrame(), i == c.frames ? 1 : i + 1);
        }
    }
}

TEST(WheelLocks, GatesAreReadAtThePressThatCompletesTheCode) {
    for (const auto& c : kWheelLocks) {
        SCOPED_TRACE(c.lock);
        OutsideFixture f;
        // Comparing g + 1 leaves the last gate closed.
        for (std::size_t g = 0; g + 1 < c.gates.size(); ++g) f.room().flags[c.gates[g]] = true;
        f.view(c.view);
        f.wait(100);
        for (int k = 1; k <= 4; ++k) turnTo(f, c, k, c.code[static_cast<std::size_t>(k - 1)]);
        EXPECT_TRUE(f.room().views.empty());
        EXPECT_FALSE(f.room().flags[c.result]);
        EXPECT_EQ(f.adverts(), 0);
        // Opening the last gate solves nothing until a press leaves the code complete again.
        f.room().flags[c.gates.back()] = true;
        f.wait(500);
        EXPECT_TRUE(f.room().views.empty());
        // Breaks the code by one step. In the first row wheel 2 goes from 4 to 5, and turnTo then
        // needs eight presses to come round to 4 again.
        f.tap(wheelPath(c, 2));
        EXPECT_TRUE(f.room().views.empty());
        turnTo(f, c, 2, c.code[1]);
        ASSERT_EQ(f.room().views.size(), 1u);
        // The entry holds the flags and the advert count as they were at the moment of the view
        // change, so the order of the solve's steps can be checked and not just its outcome.
        const auto& change = f.room().views[0];
        EXPECT_EQ(change.label, c.solveView);
        EXPECT_TRUE(change.flags.at(c.result));
        EXPECT_EQ(change.adverts, c.advertBeforeView ? 1 : 0);
        EXPECT_EQ(f.adverts(), 1);
        EXPECT_TRUE(f.room().flags[c.result]);
        EXPECT_EQ(f.room().currentLabel(), c.solveView);
    }
}

TEST(WheelLocks, KeepTakingPressesAndSolveAgain) {
    for (const auto& c : kWheelLocks) {
        SCOPED_TRACE(c.lock);
        OutsideFixture f;
        for (const char* g : c.gates) f.room().flags[g] = true;
        // Keeps the lock on the stage after the first solution, so that it can be pressed again.
        f.room().followViews = false;
        f.view(c.view);
        f.wait(100);
        for (int k = 1; k <= 4; ++k) turnTo(f, c, k, c.code[static_cast<std::size_t>(k - 1)]);
        ASSERT_EQ(f.room().views.size(), 1u);
        // A full turn of wheel 3 breaks the code and completes it at the last press. The result
        // flag is already set and does not stop the second solution or its advert.
        for (int i = 0; i < c.frames; ++i) f.tap(wheelPath(c, 3));
        EXPECT_EQ(f.room().views.size(), 2u);
        EXPECT_EQ(f.adverts(), 2);
    }
}

// --- puzz3

TEST(KeypadHolder, OpenedFrameOffersItemSixUnlessPicked) {
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "item 6 picked" : "item 6 not picked");
        OutsideFixture f;
        // Set before the view is entered, since the visibility of the item's clip is settled when
        // frame 2 creates it.
        f.room().flags["temp6"] = picked;
        f.view("keypad");
        EXPECT_FALSE(f.room().flags["open26"]);
        EXPECT_EQ(f.find("puzz3.thing6"), nullptr);
        // Told to play, the clip still halts: entering frame 2 stops it and sets "open26".
        f.timeline("puzz3")->gotoAndPlay(2);
        EXPECT_FALSE(f.timeline("puzz3")->isPlaying());
        EXPECT_TRUE(f.room().flags["open26"]);
        auto* thing = f.find("puzz3.thing6");
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(thing->visible(), !picked);
        EXPECT_TRUE(thing->handCursor());
        // A hidden clip receives no press even though its hand cursor is set, so an item picked
        // earlier cannot be picked again.
        f.tap("puzz3.thing6");
        EXPECT_EQ(f.room().picks, picked ? std::vector<std::string>{} : std::vector<std::string>{"thing6"});
    }
}

// --- PuzzleSwap

TEST(SwapBoard, FrameTwoCallsTheBoardOncePerShowing) {
    OutsideFixture f;
    f.view("board");
    auto* board = f.timeline("PuzzleSwap");
    const struct {
        int frame;
        int calls;
    } steps[] = {{1, 0}, {2, 1}, {2, 1}, {3, 1}, {2, 2}, {7, 2}, {6, 2}, {2, 3}, {5, 3}, {4, 3}, {1, 3}};
    // The room is called when frame 2 is entered, not when it is asked for: the third step asks
    // for the frame already shown and the count stays at 1, then the return from frame 3 makes it
    // 2.
    for (const auto& s : steps) {
        // Has to be read before the jump, because afterwards the frames are equal in any case.
        bool shown = board->currentFrame() == s.frame;
        board->gotoAndPlay(s.frame);
        EXPECT_EQ(board->currentFrame(), s.frame);
        // Sent to the frame it shows, it plays on from there; an entered frame stops it.
        if (!shown) {
            EXPECT_FALSE(board->isPlaying()) << "frame " << s.frame;
        }
        EXPECT_EQ(f.room().boardCalls, s.calls) << "frame " << s.frame;
    }
    f.wait(1000);
    EXPECT_EQ(board->currentFrame(), 1);
}

// --- puzzleiswap

struct TilePlay {
    TilePlay() { f.view("tiles"); }
    // Works only while the tiles view is shown, since the lookup is dereferenced.
    rooms1to5::puzzleiswap& puzzle() { return dynamic_cast<rooms1to5::puzzleiswap&>(*f.find("puzzleiswap")); }
    std::string path(int k) { return "puzzleiswap.s" + std::to_string(k); }
    int frame(int k) { return f.timeline(path(k))->currentFrame(); }
    // Element k - 1 is the piece that tile k shows.
    std::vector<int> frames() {
        std::vector<int> out;
        for (int k = 1; k <= 9; ++k) out.push_back(frame(k));
        return out;
    }
    // Exchanges pieces until each tile shows its own; the number of exchanges.
    int sort() {
        int swaps = 0;
        for (int k = 1; k <= 9; ++k) {
            if (frame(k) == k) continue;
            // Tiles 1 to k - 1 already show their own pieces, so piece k lies on a later tile and
            // the search ends within the nine. This needs the tiles to show each piece once.
            int j = k + 1;
            while (frame(j) != k) ++j;
            EXPECT_TRUE(f.room().views.empty());
            f.tap(path(k));
            f.tap(path(j));
            ++swaps;
        }
        return swaps;
    }
    OutsideFixture f;
};

TEST(SwapTiles, DealtAtOnceAfterCreation) {
    TilePlay p;
    auto& pz = p.puzzle();
    // Sorted as a copy, because the order in genarr itself is compared with the tiles below.
    std::vector<int> sorted = pz.genarr;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(p.frames(), pz.genarr);
    EXPECT_EQ(pz.currentFrame(), 1);
    EXPECT_TRUE(p.f.find(p.path(1))->handCursor());
    // Before the deal's turn the tiles show piece 1 and take no presses.
    p.f.view("start");
    // Sent there directly on the room and not through the fixture's view(), so the deal has had no
    // turn to run yet.
    p.f.room().gotoAndStop("tiles");
    EXPECT_EQ(p.frames(), std::vector<int>(9, 1));
    EXPECT_FALSE(p.f.find(p.path(1))->handCursor());
}

TEST(SwapTiles, PressesChooseAndExchange) {
    TilePlay p;
    auto start = p.frames();
    // The first press of a pair only remembers the tile: count turns true and st holds its number.
    p.f.tap(p.path(4));
    EXPECT_EQ(p.frames(), start);
    EXPECT_TRUE(p.puzzle().count);
    EXPECT_EQ(p.puzzle().st, 4);
    p.f.tap(p.path(4));
    EXPECT_EQ(p.frames(), start);
    EXPECT_FALSE(p.puzzle().count);
    p.f.tap(p.path(2));
    p.f.tap(p.path(7));
    auto swapped = start;
    // Indexes 1 and 6 stand for tiles 2 and 7.
    std::swap(swapped[1], swapped[6]);
    EXPECT_EQ(p.frames(), swapped);
    EXPECT_FALSE(p.puzzle().count);
}

TEST(SwapTiles, SolvedByPairSwapsFromTheSeededDeal) {
    TilePlay p;
    // An ordered deal would leave sort() nothing to press, and the puzzle looks for the solution
    // only at a press.
    ASSERT_NE(p.frames(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_GT(p.sort(), 0);
    // The tiles die at the solving press, 300 ms before the flag and the view change.
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(p.f.find(p.path(k))->handCursor());
    p.f.wait(299);
    EXPECT_TRUE(p.f.room().views.empty());
    // Switched off just before the step fires, so that the tiles remain on the stage for the
    // presses that follow.
    p.f.room().followViews = false;
    p.f.wait(1);
    ASSERT_EQ(p.f.room().views.size(), 1u);
    EXPECT_EQ(p.f.room().views[0].label, "s4");
    EXPECT_TRUE(p.f.room().flags["openswap"]);
    // Dead after the solution: presses change nothing and the view changes once.
    p.f.tap(p.path(1));
    p.f.tap(p.path(2));
    EXPECT_EQ(p.frames(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    p.f.wait(1000);
    EXPECT_EQ(p.f.room().views.size(), 1u);
    EXPECT_EQ(p.f.adverts(), 0);
}

TEST(SwapTiles, OrderedDealIsSolvedByTheFirstPress) {
    TilePlay p;
    for (int k = 1; k <= 9; ++k) p.f.timeline(p.path(k))->gotoAndStop(k);
    // The order is checked after every press, not just after an exchange. This press only chooses
    // tile 5, which is why count stays true although the puzzle is solved.
    p.f.tap(p.path(5));
    EXPECT_TRUE(p.puzzle().count);
    EXPECT_FALSE(p.f.find(p.path(5))->handCursor());
    p.f.wait(300);
    ASSERT_EQ(p.f.room().views.size(), 1u);
    EXPECT_EQ(p.f.room().views[0].label, "s4");
}

TEST(SwapTiles, StepRunsAfterTheViewWasLeft) {
    TilePlay p;
    p.sort();
    // The 300 ms step outlives the tiles: it sets the flag and moves the room to "s4" from
    // whichever view it is in.
    p.f.view("start");
    p.f.wait(300);
    EXPECT_TRUE(p.f.room().flags["openswap"]);
    ASSERT_EQ(p.f.room().views.size(), 1u);
    EXPECT_EQ(p.f.room().currentLabel(), "s4");
}

// --- without a room that offers the members

TEST(OutsidePuzzles, WithoutTheirRoomOnlyTrace) {
    struct Case {
        const char* className;
        // Carries out the one action on the puzzle that would need the room's members.
        std::function<void(OutsideFixture&, plat::Timeline&)> play;
    };
    // The puzzle stands on the stage itself and not inside the fixture room, so it is pressed by
    // its place and not by a path. A failed assertion here leaves only this lambda.
    auto tap = [](OutsideFixture& f, plat::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        plat::Point c = o->boundsIn(nullptr).centre();
        f.platform().stage->pointerDown(c);
        f.platform().stage->pointerUp(c);
    };
    // The waits let each puzzle become ready first: 100 ms arms the wheels, and a wait of 0 gives
    // the deal its turn. Without them the presses would be ignored and no trace would appear.
    const Case cases[] = {
        {"PuzzleSwap", [](OutsideFixture&, plat::Timeline& p) { p.gotoAndStop(2); }},
        {"clockfn", [&](OutsideFixture& f, plat::Timeline& p) { tap(f, p.child("big")->child("r1hit")); }},
        {"lev5_puz31", [&](OutsideFixture& f, plat::Timeline& p) { f.wait(100), tap(f, p.child("nl1")); }},
        {"lev5_puzz2", [&](OutsideFixture& f, plat::Timeline& p) { f.wait(100), tap(f, p.child("n1")); }},
        {"puzz3",
         [&](OutsideFixture& f, plat::Timeline& p) {
             p.gotoAndStop(2);
             tap(f, p.child("thing6"));
         }},
        {"puzzleiswap", [&](OutsideFixture& f, plat::Timeline& p) { f.wait(0), tap(f, p.child("s1")); }},
    };
    for (const auto& c : cases) {
        for (bool builtIn : {true, false}) {
            SCOPED_TRACE(std::string(c.className) + (builtIn ? " in a built-in room" : " with no room"));
            OutsideFixture f;
            auto level1 = f.platform().createByName("level1");
            // Two ways of having no usable room: a level that lacks the members these puzzles ask
            // for, or no room clip at all. Both must end the same way.
            f.bgClipTo(builtIn ? level1 : nullptr);
            auto puzzle = f.platform().createByName(c.className);
            ASSERT_NE(puzzle, nullptr);
            puzzle->setPosition(300, 200);
            f.platform().stage->addChild(puzzle);
            c.play(f, *puzzle);
            // Longer than the 100 ms and 300 ms solve steps, so a step started by mistake would
            // show in the checks below.
            f.wait(1000);
            EXPECT_EQ(f.traces(""), 1);
            EXPECT_EQ(f.traces(std::string(c.className) + ": no room"), 1);
            EXPECT_EQ(f.adverts(), 0);
            EXPECT_TRUE(f.room().views.empty());
            for (auto& [name, on] : f.room().flags) EXPECT_FALSE(on) << name;
            EXPECT_EQ(f.room().boardCalls, 0);
            EXPECT_TRUE(f.room().picks.empty());
        }
    }
}

}  // namespace
