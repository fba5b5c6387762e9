// Dial locks of levels 6 to 9: every lock of the table, with its own constants.
#include <gtest/gtest.h>

#include "puzzles69_fixture.h"
#include "rooms6to10/shared/puzzles/DialLock.h"

namespace rooms6to10 {
// Cases print by their names, so the tests keep their names from build to build.
void PrintTo(const DialSet& s, std::ostream* os) { *os << s.name; }
}  // namespace rooms6to10

namespace {

using puzzles69::PuzzleRoom;
using rooms6to10::DialLock;
using rooms6to10::DialSet;

// The lock made in a room that declares its flags, armed, on the view it is left from.
struct Lock {
    // The room declares just the lock's gate and result flags; a set without a gate passes
    // "unused", because a null pointer can't become a string. The default settle of 300 ms is the
    // time after which a dial takes presses, so a test that passes less gets a lock not yet armed.
    explicit Lock(const DialSet& s, int64_t settle = 300) : set(s), room({s.gate ? s.gate : "unused", s.solve.result}) {
        lock = &room.place<DialLock>(s.name, s.solve.content ? std::string(s.solve.content) : "");
        room.wait(settle);
    }
    // Dials are numbered from 1 and entry 0 of the list belongs to none of them, hence the minus
    // one.
    int dials() const { return static_cast<int>(set.all.size()) - 1; }
    // Every dial from frame 1 to its solution frame.
    void dialSolution() {
        // Each press moves a dial on by one frame, so solution frame 4 takes three taps and
        // solution frame 1 takes none.
        for (int i = 1; i <= dials(); ++i) room.tap(*lock, "s" + std::to_string(i), set.all[i] - 1);
    }
    // The result flag alone is not enough: the room must also have gone to the set's view or
    // opened its content at frame 2. The null checks come first, since a set may lack either one.
    bool opened() {
        bool byView = set.solve.view && room.view() == set.solve.view;
        bool byContent = set.solve.content && room.content(set.solve.content).currentFrame() == 2;
        return room.flag(set.solve.result) && (byView || byContent);
    }
    const DialSet& set;
    PuzzleRoom room;
    DialLock* lock;
};

class EachLock : public ::testing::TestWithParam<DialSet> {};

TEST_P(EachLock, TurnsNoDialBeforeItIsArmed) {
    // At 299 ms the tap is ignored; one millisecond later the same tap turns the dial to frame 2.
    Lock l(GetParam(), 299);
    l.room.tap(*l.lock, "s1");
    EXPECT_EQ(l.lock->child("s1")->currentFrame(), 1);
    l.room.wait(1);
    l.room.tap(*l.lock, "s1");
    EXPECT_EQ(l.lock->child("s1")->currentFrame(), 2);
}

class EachGatedLock : public ::testing::TestWithParam<DialSet> {};

TEST_P(EachGatedLock, StaysShutWhileItsGateIsFalse) {
    Lock l(GetParam());
    l.dialSolution();
    // Proves that the dials do stand on the solution, so that the gate is the sole reason the lock
    // stays shut.
    for (int i = 1; i <= l.dials(); ++i)
        ASSERT_EQ(l.lock->child("s" + std::to_string(i))->currentFrame(), l.set.all[i]);
    l.room.wait(1000);
    EXPECT_FALSE(l.room.flag(l.set.solve.result));
    EXPECT_EQ(l.room.view(), "s1");
    EXPECT_TRUE(l.room.freefuns().empty());
}

TEST_P(EachLock, OpensAtTheEndOfAFullTurnOnceTheGateIsSet) {
    Lock l(GetParam());
    if (!l.set.gate) {
        l.dialSolution();
    } else {
        l.dialSolution();
        l.room.set(l.set.gate);
        // The dials already show the solution, but it is tested on a press, so dial 1 goes once
        // round. With 4 faces and solution 3, three presses show 4, 1, 2 and the fourth returns to
        // 3.
        l.room.tap(*l.lock, "s1", l.set.faces - 1);
        l.room.wait(1000);
        EXPECT_FALSE(l.room.flag(l.set.solve.result)) << "a turn short of the solution";
        l.room.tap(*l.lock, "s1");
    }
    EXPECT_FALSE(l.lock->child("s1")->handCursor()) << "disarmed at the solving press";
    l.room.wait(299);
    EXPECT_FALSE(l.room.flag(l.set.solve.result));
    l.room.tap(*l.lock, "s2");  // between the solve and its action
    l.room.wait(1);
    EXPECT_TRUE(l.opened());
    // A freefun of 0 means that no removal call is expected. Comparing the whole list also catches
    // a call made twice.
    std::vector<int> removal;
    if (l.set.solve.freefun) removal.push_back(l.set.solve.freefun);
    EXPECT_EQ(l.room.freefuns(), removal);
}

TEST_P(EachLock, SolveIsLostWhenTheLockLeavesWithinItsDelay) {
    Lock l(GetParam());
    if (l.set.gate) l.room.set(l.set.gate);
    l.dialSolution();
    ASSERT_FALSE(l.lock->child("s1")->handCursor()) << "solved";
    l.room.wait(299);
    // The lock leaves 1 ms before its action is due, and the wait that follows runs past that
    // moment.
    l.lock->removeFromParent();
    l.room.wait(10);
    EXPECT_FALSE(l.room.flag(l.set.solve.result));
    EXPECT_EQ(l.room.view(), "s1");
    EXPECT_TRUE(l.room.freefuns().empty());
}

// Locks without a gate are left out because they would open on the solution.
std::vector<DialSet> gated() {
    std::vector<DialSet> g;
    for (const auto& s : DialLock::sets())
        if (s.gate) g.push_back(s);
    return g;
}

INSTANTIATE_TEST_SUITE_P(Levels6to9, EachGatedLock, ::testing::ValuesIn(gated()),
                         [](const auto& c) { return std::string(c.param.name); });
TEST(DialLockAlone, PressOutsideAnyRoomTracesOnceAndTurnsNothing) {
    PuzzleRoom r({"fds", "aa9"});
    auto& lock = r.place<DialLock>("bxpz", "panel1_mc.box");
    r.wait(300);
    r.forgetRoom();
    // Out of the room as well: no ancestor of it is a room either.
    r.platform().stage->addChild(lock.parent()->removeChild(&lock));
    r.tap(lock, "s1");
    EXPECT_EQ(lock.child("s1")->currentFrame(), 1);
    auto log = r.log();
    const std::string line = "bxpz: no room";
    auto first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find(line, first + 1), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Levels6to9, EachLock, ::testing::ValuesIn(DialLock::sets().begin(), DialLock::sets().end()),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
