// The dial locks, the lamp panel and the tile swaps of levels 2 to 5 on a fixture room.
#include <gtest/gtest.h>

#include "rooms/Puzzles25Fixture.h"
#include "rooms1to5/shared/puzzles/DialLock.h"
#include "rooms1to5/shared/puzzles/LampOrder.h"
#include "rooms1to5/shared/puzzles/TileSwap.h"

namespace {

using rooms1to5::DialRow;
using rooms1to5::TileRow;
using roomtest::Puzzles25Fixture;

// The puzzle's view has to be on the stage, since the piece is dereferenced unchecked.
int frameOf(Puzzles25Fixture& f, const std::string& cls, int k) {
    return f.timeline(f.piecePath(cls, k))->currentFrame();
}

// Presses piece k until it shows the frame; false when it never does.
bool turnTo(Puzzles25Fixture& f, const DialRow& row, int k, int frame) {
    // The frame is tested before each press, so one full turn covers every frame. A dial that is
    // not armed never moves and gives false, unless it already shows the frame.
    for (int i = 0; i < row.frames; ++i) {
        auto* dial = f.timeline(f.piecePath(row.className, k));
        if (!dial) return false;
        if (dial->currentFrame() == frame) return true;
        f.tap(f.piecePath(row.className, k));
    }
    return false;
}

bool flag(Puzzles25Fixture& f, const char* name) {
    // The room gives null for a name it does not know, and that reads as false here. setFlag
    // dereferences the pointer, so it needs a known name.
    bool* b = f.room().flag(name);
    return b && *b;
}

void setFlag(Puzzles25Fixture& f, const char* name) { *f.room().flag(name) = true; }

// A lock gated by the pick-up of the item it takes (`n5`, `n11`) opens when that item is picked.
bool gatedByItsItem(const DialRow& row) {
    // The null check comes first because not every lock has a gate. A removal of 5 makes the gate
    // "n5" the item's own.
    return row.gate && row.solve.removal > 0 && row.gate == "n" + std::to_string(row.solve.removal);
}

// Needs a row with a gate. Picking sets the flag and also puts the item in the strip, where the
// solution expects it, while setting the flag alone would leave the strip empty.
void openGate(Puzzles25Fixture& f, const DialRow& row) {
    if (gatedByItsItem(row))
        f.pick(row.solve.removal);
    else
        setFlag(f, row.gate);
}

// Enters the code, dial by dial; the dial left for last is the first that needs a press.
void enterCode(Puzzles25Fixture& f, const DialRow& row) {
    // all2 counts from 1, like the dials, so no offset is needed. A failed assertion leaves only
    // this helper, and the calling test goes on.
    for (int k = 1; k <= row.dials; ++k) ASSERT_TRUE(turnTo(f, row, k, row.all2[static_cast<std::size_t>(k)]));
}

// What the solve action left: the result flag, the item gone, the view or the open container.
void expectSolved(Puzzles25Fixture& f, const DialRow& row, bool viewLeft) {
    EXPECT_TRUE(flag(f, row.solve.result));
    if (row.solve.removal > 0) {
        EXPECT_FALSE(f.room().inStrip(row.solve.removal));
        EXPECT_FALSE(f.room().mi[static_cast<std::size_t>(row.solve.removal)]);
    }
    if (row.solve.view) {
        EXPECT_EQ(f.room().currentLabel(), row.solve.view);
    } else if (!viewLeft) {
        std::string path = f.puzzlePath(row.className);
        // The container is the part of the path before the first dot: "b_box.lev3_puz5" would give
        // "b_box".
        auto* box = f.find(path.substr(0, path.find('.')));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentFrame(), 2);
    }
}

TEST(Puzzles25Layout, EveryPuzzleHasItsPiecesWithTheirFrames) {
    struct Shape {
        const char* className;
        int pieces, frames;
    };
    // All three kinds of puzzle are reduced to pieces and frames. A tile has as many frames as
    // there are tiles, since it must be able to show every piece.
    std::vector<Shape> shapes;
    for (const auto& r : rooms1to5::dialRows()) shapes.push_back({r.className, r.dials, r.frames});
    shapes.push_back({rooms1to5::kLampRow.className, 15, 2});
    for (const auto& r : rooms1to5::tileRows()) shapes.push_back({r.className, r.tiles, r.tiles});
    Puzzles25Fixture f;
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.className);
        f.enter(s.className);
        auto* p = f.find(f.puzzlePath(s.className));
        ASSERT_NE(p, nullptr);
        for (int k = 1; k <= s.pieces; ++k) {
            auto* piece = f.timeline(f.piecePath(s.className, k));
            ASSERT_NE(piece, nullptr) << "s" << k;
            EXPECT_EQ(piece->totalFrames(), s.frames) << "s" << k;
        }
        // The pieces are numbered without a surplus one, so loops that run until a lookup gives
        // null stop at the right count.
        EXPECT_EQ(f.find(f.piecePath(s.className, s.pieces + 1)), nullptr);
        // Every piece a player presses lies on the screen, left of the more-games panel.
        for (int k = 1; k <= s.pieces; ++k) {
            auto b = f.find(f.piecePath(s.className, k))->boundsIn(nullptr);
            EXPECT_LE(b.x + b.w, 944) << "s" << k;
            EXPECT_LE(b.y + b.h, 670) << "s" << k;
        }
    }
}

TEST(DialLocks, ArmAfter300MsAndWrapRound) {
    for (const auto& row : rooms1to5::dialRows()) {
        SCOPED_TRACE(row.className);
        Puzzles25Fixture f;
        f.enter(row.className);
        for (int k = 1; k <= row.dials; ++k) EXPECT_EQ(frameOf(f, row.className, k), 1);
        f.tap(f.piecePath(row.className, 1));
        // One press at the start and one at 299 ms, on different dials, show that early presses
        // are dropped and not saved up for the arming.
        f.wait(299);
        f.tap(f.piecePath(row.className, row.dials));
        EXPECT_EQ(frameOf(f, row.className, 1), 1);
        EXPECT_EQ(frameOf(f, row.className, row.dials), 1);
        EXPECT_FALSE(f.find(f.piecePath(row.className, 1))->handCursor());
        f.wait(1);
        EXPECT_TRUE(f.find(f.piecePath(row.className, row.dials))->handCursor());
        // A dial goes 1, 2, .. W and back to 1; W presses show the frame it started on.
        int last = row.dials;
        // With 5 frames the presses show 2, 3, 4, 5 and then 1 again.
        for (int i = 1; i <= row.frames; ++i) {
            f.tap(f.piecePath(row.className, last));
            EXPECT_EQ(frameOf(f, row.className, last), i == row.frames ? 1 : i + 1);
        }
    }
}

TEST(DialLocks, GateIsReadAtTheCompletingPress) {
    for (const auto& row : rooms1to5::dialRows()) {
        SCOPED_TRACE(row.className);
        Puzzles25Fixture f;
        // An item that is itself the gate must not be picked yet, or the code would already solve
        // the lock when it is first entered. The others are picked now so that the solution has an
        // item to take.
        if (row.solve.removal > 0 && !gatedByItsItem(row)) f.pick(row.solve.removal);
        f.enter(row.className);
        f.wait(300);
        enterCode(f, row);
        // A lock without a gate was solved by enterCode and goes straight on to the checks of the
        // match below.
        if (row.gate) {
            EXPECT_EQ(f.adverts(), 0);
            EXPECT_FALSE(flag(f, row.solve.result));
            openGate(f, row);
            // Opening the gate while the code stands does nothing by itself, however long one
            // waits: the gate is read at a press.
            f.wait(500);
            EXPECT_EQ(f.adverts(), 0);
            // One full turn of a dial breaks the code and makes it again at the last press.
            for (int i = 1; i < row.frames; ++i) f.tap(f.piecePath(row.className, 1));
            EXPECT_EQ(f.adverts(), 0);
            f.tap(f.piecePath(row.className, 1));
        }
        // The match: dead dials, the advert at once, the solve action 100 ms later.
        EXPECT_EQ(f.adverts(), 1);
        EXPECT_FALSE(flag(f, row.solve.result));
        EXPECT_FALSE(f.find(f.piecePath(row.className, 1))->handCursor());
        f.wait(99);
        // The dial is dead between the match and the solve action, so it keeps showing its part of
        // the code.
        f.tap(f.piecePath(row.className, 2));
        EXPECT_EQ(frameOf(f, row.className, 2), row.all2[2]);
        EXPECT_FALSE(flag(f, row.solve.result));
        if (row.solve.removal > 0) {
            // The item leaves the strip with the solve action, not at the match.
            EXPECT_TRUE(f.room().inStrip(row.solve.removal));
        }
        f.wait(1);
        expectSolved(f, row, false);
        EXPECT_EQ(f.adverts(), 1);
    }
}

TEST(DialLocks, ResultFlagLocksALockShownAgain) {
    for (const auto& row : rooms1to5::dialRows()) {
        SCOPED_TRACE(row.className);
        Puzzles25Fixture f;
        setFlag(f, row.solve.result);
        // With the gate open, the result flag is the one thing left that can hold the lock back.
        if (row.gate) setFlag(f, row.gate);
        f.enter(row.className);
        f.wait(300);
        // The dials arm as usual even though the lock is solved. The flag is read at the press,
        // which then turns nothing.
        EXPECT_TRUE(f.find(f.piecePath(row.className, 1))->handCursor());
        for (int k = 1; k <= row.dials; ++k) f.tap(f.piecePath(row.className, k));
        for (int k = 1; k <= row.dials; ++k) EXPECT_EQ(frameOf(f, row.className, k), 1);
        auto* lock = dynamic_cast<rooms1to5::DialLock*>(f.find(f.puzzlePath(row.className)));
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->cout2, 0);
        EXPECT_EQ(f.adverts(), 0);
    }
}

TEST(DialLocks, SolveActionRunsAfterTheViewWasLeft) {
    for (const auto& row : rooms1to5::dialRows()) {
        SCOPED_TRACE(row.className);
        Puzzles25Fixture f;
        if (row.solve.removal > 0 && !gatedByItsItem(row)) f.pick(row.solve.removal);
        // Opened before the view is entered, so that the code alone completes the lock.
        if (row.gate) openGate(f, row);
        f.enter(row.className);
        f.wait(300);
        enterCode(f, row);
        ASSERT_EQ(f.adverts(), 1);
        // Leaves within the 100 ms between match and solve action, so the action has to work
        // without the lock on the stage.
        f.view("s24");
        f.wait(100);
        expectSolved(f, row, true);
    }
}

TEST(DialLocks, ArmingAfterTheViewWasLeftDoesNothing) {
    Puzzles25Fixture f;
    f.enter("lev2_puz1");
    // Holds on to the lock so that it can still be examined after its view has gone.
    auto lock = f.find("lev2_puz1")->self();
    f.view("s1");
    f.wait(300);
    // Arming would have given the dial both a hand cursor and a press listener. Neither may appear
    // on a lock that is off the stage when its 300 ms are over.
    EXPECT_FALSE(lock->child("s1")->handCursor());
    EXPECT_FALSE(lock->child("s1")->hasListeners(plat::EventType::Press));
}

// --- lamp order

// The eight orders: 2 before or after 3, 5 before or after 6, 10 before or after 11.
std::vector<std::vector<int>> lampOrders() {
    std::vector<std::vector<int>> orders;
    for (bool twoFirst : {true, false})
        for (bool fiveFirst : {true, false})
            for (bool tenFirst : {true, false}) {
                // Each pair has a fixed sum, so subtracting gives the other lamp: 5 - 2 = 3, 11 -
                // 5 = 6 and 21 - 10 = 11.
                int a = twoFirst ? 2 : 3, b = 5 - a;
                int c = fiveFirst ? 5 : 6, d = 11 - c;
                int e = tenFirst ? 10 : 11, g = 21 - e;
                // The second lamp of the first pair follows at once, but d waits until step 11 and
                // g until step 15. With all three true the order is 1, 2, 3, 4, 5, 7, 8, 9, 10,
                // 12, 6, 13, 14, 15, 11.
                orders.push_back({1, a, b, 4, c, 7, 8, 9, e, 12, d, 13, 14, 15, g});
            }
    return orders;
}

struct LampPlay {
    LampPlay() {
        f.enter("lev3_puz5");
        // The lamps take no presses until 300 ms after the view is entered.
        f.wait(300);
    }
    std::string lamp(int k) { return Puzzles25Fixture::piecePath("lev3_puz5", k); }
    int lit() {
        int n = 0;
        // Frame 2 is a lit lamp, and each true comparison adds 1.
        for (int k = 1; k <= 15; ++k) n += f.timeline(lamp(k))->currentFrame() == 2;
        return n;
    }
    rooms1to5::LampOrder& panel() { return dynamic_cast<rooms1to5::LampOrder&>(*f.find("b_box.lev3_puz5")); }
    void press(const std::vector<int>& lamps) {
        for (int k : lamps) f.tap(lamp(k));
    }
    Puzzles25Fixture f;
};

TEST(LampOrder, EightOrdersOpenTheBox) {
    auto orders = lampOrders();
    ASSERT_EQ(orders.size(), 8u);
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        LampPlay p;
        // Item 8 must be in hand before the last lamp is lit, because that press is where the
        // panel looks for it.
        p.f.pick(8);
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(p.f.adverts(), 0);
            p.press({order[i]});
            EXPECT_EQ(p.lit(), static_cast<int>(i + 1));
            // dum runs along with the number of lit lamps, so it tells which step of the order is
            // due.
            EXPECT_EQ(p.panel().dum, static_cast<int>(i + 1));
        }
        EXPECT_EQ(p.f.adverts(), 1);
        EXPECT_FALSE(p.f.room().ph[13]);
        p.f.wait(100);
        EXPECT_TRUE(p.f.room().ph[13]);
        EXPECT_FALSE(p.f.room().inStrip(8));
        EXPECT_EQ(p.f.find("b_box")->currentFrame(), 2);
    }
}

TEST(LampOrder, PressesOutOfTurnAndOnLitLamps) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        // Expected for dum as well as for the lit lamps. A reset sets both back to 0.
        int lit;
    };
    // Pressing a lit lamp has no effect, while a dark lamp out of turn puts all of them out. In
    // the fourth row twelve lamps are lit and 14 is due, so the dark 11 clears the panel.
    const Case cases[] = {
        {"1, 3, 2, 4 light four lamps", {1, 3, 2, 4}, 4},
        {"2 first puts out every lamp", {2}, 0},
        {"a lit lamp changes nothing", {1, 2, 2, 1}, 2},
        {"twelve lit, then a dark lamp out of turn", {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 6, 13, 11}, 0},
        {"the order starts again after a reset", {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 6, 13, 11, 1, 3}, 2},
        {"at step 10 only the dark one of 5 and 6", {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 6, 5}, 11},
        {"at step 14 only the dark one of 10 and 11", {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 5, 13, 14, 15, 11, 10}, 15},
        {"at step 14 another lamp puts them out", {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 5, 13, 14, 15, 9}, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LampPlay p;
        p.press(c.presses);
        EXPECT_EQ(p.lit(), c.lit);
        EXPECT_EQ(p.panel().dum, c.lit);
        // Holds even for the row that lights all 15, because item 8 was never picked in this test.
        EXPECT_EQ(p.f.adverts(), 0);
    }
}

TEST(LampOrder, CompletedBeforeItemEightStaysLitUntilEnteredAgain) {
    LampPlay p;
    auto order = lampOrders().front();
    p.press(order);
    EXPECT_EQ(p.lit(), 15);
    EXPECT_EQ(p.f.adverts(), 0);
    p.f.pick(8);
    // All lamps are lit, and a press on a lit lamp is ignored, so no press is left that could
    // complete the order a second time.
    p.press({1, 7, 15});
    p.f.wait(500);
    EXPECT_EQ(p.lit(), 15);
    EXPECT_EQ(p.f.adverts(), 0);
    EXPECT_FALSE(p.f.room().ph[13]);
    EXPECT_EQ(p.f.find("b_box")->currentFrame(), 1);
    // Entered again, the panel is dark, and the order opens it.
    p.f.view("s1");
    p.f.enter("lev3_puz5");
    EXPECT_EQ(p.lit(), 0);
    // A press before the panel has armed again is lost. Had it counted, the full order pressed
    // below would begin with a lamp already lit.
    p.press({1});
    EXPECT_EQ(p.lit(), 0);
    p.f.wait(300);
    p.press(order);
    EXPECT_EQ(p.f.adverts(), 1);
    p.f.wait(100);
    EXPECT_TRUE(p.f.room().ph[13]);
}

// --- tile swaps

struct TileCase {
    // A reference, so the row has to outlive the case.
    const TileRow& row;
    // The number is checked on its own against the cycles of the start order, and is what the
    // solving test must arrive at.
    int fewestExchanges;
};

std::vector<TileCase> tileCases() {
    auto rows = rooms1to5::tileRows();
    return {{rows[0], 8}, {rows[1], 12}};
}

std::vector<int> tileFrames(Puzzles25Fixture& f, const TileRow& row) {
    std::vector<int> out;
    for (int k = 1; k <= row.tiles; ++k) out.push_back(frameOf(f, row.className, k));
    return out;
}

TEST(TileSwaps, StartOrderArmedAtOnce) {
    for (const auto& c : tileCases()) {
        SCOPED_TRACE(c.row.className);
        Puzzles25Fixture f;
        // Entered directly on the room and pressed without a wait: unlike the dials and lamps, the
        // tiles need no 300 ms to arm.
        f.room().gotoAndStop("p_" + std::string(c.row.className));
        EXPECT_EQ(tileFrames(f, c.row), c.row.objArray);
        f.tap(f.piecePath(c.row.className, 1));
        f.tap(f.piecePath(c.row.className, 2));
        auto swapped = c.row.objArray;
        // Indexes 0 and 1 are tiles 1 and 2.
        std::swap(swapped[0], swapped[1]);
        EXPECT_EQ(tileFrames(f, c.row), swapped);
        // One press changes nothing; the same tile twice ends the pair.
        f.tap(f.piecePath(c.row.className, 3));
        EXPECT_EQ(tileFrames(f, c.row), swapped);
        f.tap(f.piecePath(c.row.className, 3));
        EXPECT_EQ(tileFrames(f, c.row), swapped);
        // Tile 4 now begins a new pair. If tile 3 were still chosen, this press would exchange the
        // two.
        f.tap(f.piecePath(c.row.className, 4));
        EXPECT_EQ(tileFrames(f, c.row), swapped);
        // Left half done and entered again: the start order.
        f.view("s1");
        f.enter(c.row.className);
        EXPECT_EQ(tileFrames(f, c.row), c.row.objArray);
    }
}

TEST(TileSwaps, SolvedAtTheExchangeThatCompletesTheOrder) {
    for (const auto& c : tileCases()) {
        SCOPED_TRACE(c.row.className);
        Puzzles25Fixture f;
        f.enter(c.row.className);
        int exchanges = 0;
        for (int k = 1; k <= c.row.tiles; ++k) {
            if (frameOf(f, c.row.className, k) == k) continue;
            // Piece k cannot lie on an earlier tile, since those already show their own pieces, so
            // the search ends at or before the last tile.
            int j = k + 1;
            while (frameOf(f, c.row.className, j) != k) ++j;
            // No advert may come before the last exchange, the one that puts every tile in order.
            EXPECT_EQ(f.adverts(), 0);
            f.tap(f.piecePath(c.row.className, k));
            f.tap(f.piecePath(c.row.className, j));
            ++exchanges;
        }
        EXPECT_EQ(exchanges, c.fewestExchanges);
        EXPECT_EQ(f.adverts(), 1);
        EXPECT_FALSE(f.find(f.piecePath(c.row.className, 1))->handCursor());
        // On live tiles these two presses would exchange pieces 1 and 2. Tile 1 still showing its
        // own piece afterwards proves that they are dead.
        f.tap(f.piecePath(c.row.className, 1));
        f.tap(f.piecePath(c.row.className, 2));
        f.wait(99);
        EXPECT_EQ(frameOf(f, c.row.className, 1), 1);
        EXPECT_FALSE(flag(f, c.row.solve.result));
        f.wait(1);
        EXPECT_TRUE(flag(f, c.row.solve.result));
        EXPECT_EQ(f.room().currentLabel(), c.row.solve.view);
        EXPECT_EQ(f.adverts(), 1);
    }
}

TEST(TileSwaps, StartOrdersNeedTheirFewestExchanges) {
    // Exchanges needed = tiles minus the cycles of the start order.
    for (const auto& c : tileCases()) {
        SCOPED_TRACE(c.row.className);
        // One entry more than there are tiles, so that tile numbers can be used as indexes. Entry
        // 0 stays unused.
        std::vector<bool> seen(static_cast<std::size_t>(c.row.tiles + 1));
        int cycles = 0;
        for (int k = 1; k <= c.row.tiles; ++k) {
            if (seen[static_cast<std::size_t>(k)]) continue;
            ++cycles;
            // Goes from tile j to the tile whose number it shows until the cycle closes. An order
            // of 2, 1, 3 has the cycles 1-2 and 3, so it needs 3 - 2 = 1 exchange.
            for (int j = k; !seen[static_cast<std::size_t>(j)]; j = c.row.objArray[static_cast<std::size_t>(j - 1)])
                seen[static_cast<std::size_t>(j)] = true;
        }
        EXPECT_EQ(c.row.tiles - cycles, c.fewestExchanges);
    }
}

// --- without a room of levels 2 to 5

TEST(Puzzles25, WithoutTheirRoomOnlyTrace) {
    auto tap = [](Puzzles25Fixture& f, plat::DisplayObject* piece) {
        plat::Point c = piece->boundsIn(nullptr).centre();
        f.platform().stage->pointerDown(c);
        f.platform().stage->pointerUp(c);
    };
    // One puzzle of each kind: a dial lock, the lamp panel and a tile swap.
    for (const char* cls : {"lev2_puz1", "lev3_puz5", "lev4_puz4"}) {
        SCOPED_TRACE(cls);
        Puzzles25Fixture f;
        // Takes the room away before the puzzle is created, so that it cannot find one at any
        // point.
        f.bgClipTo(nullptr);
        auto puzzle = f.platform().createByName(cls);
        f.platform().stage->addChild(puzzle);
        // Lets the dials and lamps arm. Before that a press would be ignored and leave no trace.
        f.wait(300);
        if (std::string(cls) == "lev4_puz4") {
            // One exchange away from the order: the match finds no room to solve in.
            for (int k = 1; k <= 9; ++k)
                dynamic_cast<plat::Timeline&>(*puzzle->child("s" + std::to_string(k))).gotoAndStop(k <= 2 ? 3 - k : k);
            // Tiles 1 and 2 were given each other's pieces, because 3 - k turns 1 into 2 and 2
            // into 1. This one pair of presses therefore completes the order.
            tap(f, puzzle->child("s1"));
            tap(f, puzzle->child("s2"));
            // The exchange itself needs no room and still takes place; only the solution does.
            EXPECT_EQ(dynamic_cast<plat::Timeline&>(*puzzle->child("s1")).currentFrame(), 1);
        } else {
            // Presses every piece, ending at the first number for which there is no child.
            for (int k = 1; auto* piece = puzzle->child("s" + std::to_string(k)); ++k) tap(f, piece);
            // Without a room a press neither turns a dial nor lights a lamp.
            EXPECT_EQ(dynamic_cast<plat::Timeline&>(*puzzle->child("s1")).currentFrame(), 1);
        }
        // Exactly one trace, although the dials and lamps were pressed several times.
        EXPECT_EQ(f.traces(std::string(cls) + ": no room"), 1);
        EXPECT_EQ(f.adverts(), 0);
    }
}

}  // namespace
