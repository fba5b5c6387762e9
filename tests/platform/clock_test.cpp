/*
 * Moves a clock by hand with advanceTo, runDue and advanceOneFrame, then compares what ran, and at
 * what clock time, with an expected journal. Each test builds its own fixture, so no time or timer
 * carries over from one to another. Timers are set through a scope, and that scope decides how
 * long they may live. The last tests give the clock frame work with an idle check and compare
 * passing many frames at once with doing them one by one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/support/QuietPlatform.h"

using namespace plat;

namespace {

// A bare clock with a journal of what ran, and when.
struct Timed {
    // The clock has to be declared before the scope: the scope is built from it, and members are
    // destroyed in reverse order, so the scope still has a clock when it goes.
    Clock clock;
    Scope scope{clock};
    std::vector<std::string> journal;

    // The returned call reads the clock when it runs, not when it is made, so the number after "@"
    // is the time of the run. It holds a pointer to this object, which must therefore stay in
    // place while the clock can still call it.
    std::function<void()> note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(clock.now())); };
    }
    using Journal = std::vector<std::string>;
};

// A platform, for delays tied to objects on the display.
struct World : QuietPlatform {
    Scope scope{p.clock};

    // The caller's reference keeps the object alive after it leaves the stage, so a test can tell
    // "removed" from "let go".
    ObjectPtr onStage(const std::string& name) {
        auto o = std::make_shared<DisplayObject>(p);
        o->setName(name);
        p.stage->addChild(o);
        return o;
    }
};

}  // namespace

TEST(Clock, SameMomentRunsInTheOrderSetAndEarlierFirst) {
    Timed t;
    t.clock.after(t.scope, 100, t.note("a"));
    t.clock.after(t.scope, 50, t.note("early"));
    // From 40, a delay of 60 falls due at 100, the same moment as "a", which was set at 0.
    t.clock.advanceTo(40);
    // Set later, due at the same moment as "a": runs after it.
    t.clock.after(t.scope, 60, t.note("b"));
    // An interval takes its turn among the delays by when it was set: between "b" and "c" here, so
    // its first tick lands between them.
    int handle = t.clock.every(t.scope, 60, t.note("tick"));
    t.clock.after(t.scope, 60, t.note("c"));
    t.clock.advanceTo(100);
    EXPECT_EQ(t.journal, (Timed::Journal{"early@50", "a@100", "b@100", "tick@100", "c@100"}));
    EXPECT_GT(handle, 0);
    EXPECT_EQ(t.clock.now(), 100);
}

TEST(Clock, ZeroDelayRunsOnALaterTurnWithoutTimePassing) {
    Timed t;
    // Starting away from 0 makes a change of time during runDue visible at the end.
    t.clock.advanceTo(500);
    t.clock.after(t.scope, 0, [&] {
        t.journal.push_back("first");
        // Set while running: due now, runs in the same step, after this call returns.
        t.clock.after(t.scope, 0, [&] { t.journal.push_back("second"); });
        t.journal.push_back("first done");
    });
    EXPECT_TRUE(t.journal.empty()) << "a 0 ms delay ran inside the call that set it";
    // One runDue is enough for both calls: "second" is set during the run, due at 500 like the
    // first, and is picked up before runDue returns.
    t.clock.runDue();
    EXPECT_EQ(t.journal, (Timed::Journal{"first", "first done", "second"}));
    EXPECT_EQ(t.clock.now(), 500);
    EXPECT_FALSE(t.clock.hasPending());
}

TEST(Clock, NegativeDelayCountsAsZero) {
    Timed t;
    t.clock.after(t.scope, -20, t.note("late"));
    t.clock.runDue();
    EXPECT_EQ(t.journal, (Timed::Journal{"late@0"}));
}

TEST(Clock, FramesFallAtTheFrameRateAfterTheTimersOfTheirMoment) {
    Timed t;
    std::vector<int64_t> frames;
    t.clock.setFrameWork([&] {
        frames.push_back(t.clock.now());
        t.journal.push_back("frame@" + std::to_string(t.clock.now()));
        // Limited to the first frame, since otherwise each frame would set another delay. It is
        // due at 33 and runs before the frame at 66.
        if (frames.size() == 1) t.clock.after(t.scope, 0, t.note("set by frame"));
    });
    // Due at 33, exactly when the first frame falls, to show that the timer goes ahead of the
    // frame.
    t.clock.after(t.scope, 33, t.note("timer"));
    t.clock.advanceTo(100);
    // Frame n falls at n * 1000 / 30 rounded down: 33, 66, 100. Adding 33 each time would drift to
    // 99 for the third.
    EXPECT_EQ(frames, (std::vector<int64_t>{33, 66, 100}));
    EXPECT_EQ(t.journal, (Timed::Journal{"timer@33", "frame@33", "set by frame@33", "frame@66", "frame@100"}));

    t.clock.advanceTo(1000);
    EXPECT_EQ(t.clock.frameCount(), 30u);
    EXPECT_EQ(t.clock.nextFrameTime(), 1033);

    t.clock.advanceTo(1010);
    // From 1010 this goes to frame 31, at 31000 / 30 = 1033, and not to 1010 + 33.
    t.clock.advanceOneFrame();
    EXPECT_EQ(t.clock.now(), 1033);
    t.clock.advanceOneFrame();
    EXPECT_EQ(t.clock.now(), 1066);
    EXPECT_EQ(t.clock.frameCount(), 32u);
}

TEST(Clock, NextDueSeesTimersAndFramesWhenWanted) {
    Timed t;
    EXPECT_EQ(t.clock.nextDue(true), 33);
    // With frames left out and no timer set there is nothing to wait for, which is reported as the
    // largest time.
    EXPECT_EQ(t.clock.nextDue(false), std::numeric_limits<int64_t>::max());
    t.clock.after(t.scope, 10, [] {});
    EXPECT_EQ(t.clock.nextDue(false), 10);
    EXPECT_EQ(t.clock.nextDue(true), 10);
}

TEST(Clock, IntervalHandlesRepeatAndStop) {
    Timed t;
    int a = t.clock.every(t.scope, 1000, t.note("a"));
    int b = t.clock.every(t.scope, 300, t.note("b"));
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    t.clock.advanceTo(1000);
    EXPECT_EQ(t.journal, (Timed::Journal{"b@300", "b@600", "b@900", "a@1000"}));

    t.journal.clear();
    // Tick 1200 of "b" would be next; the journal at 2000 shows that it never came.
    t.clock.stopInterval(b);
    EXPECT_FALSE(t.clock.intervalRunning(b));
    EXPECT_TRUE(t.clock.intervalRunning(a));
    // Stopping 0, a stopped or an unknown handle does nothing.
    t.clock.stopInterval(0);
    t.clock.stopInterval(b);
    t.clock.stopInterval(9999);
    t.clock.advanceTo(2000);
    EXPECT_EQ(t.journal, (Timed::Journal{"a@2000"}));
}

TEST(Clock, IntervalStoppingItselfOrAnotherFromItsCall) {
    Timed t;
    // The callback reads both handles through references, because neither is known until every()
    // has returned.
    int self = 0, other = 0, calls = 0;
    self = t.clock.every(t.scope, 100, [&] {
        ++calls;
        t.clock.stopInterval(self);
        t.clock.stopInterval(other);  // due at the same moment, set after: must not run
    });
    other = t.clock.every(t.scope, 100, t.note("other"));
    t.clock.advanceTo(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.journal.empty());
    EXPECT_FALSE(t.clock.intervalRunning(self));
    EXPECT_FALSE(t.clock.hasPending());
}

TEST(Clock, RestartingAnIntervalLeavesOneRunning) {
    // The level clocks' start: stop what the handle holds, then take a new interval.
    Timed t;
    int handle = 0, ticks = 0;
    auto start = [&] {
        // On the first start the handle is 0, so this stops nothing.
        t.clock.stopInterval(handle);
        handle = t.clock.every(t.scope, 1000, [&] { ++ticks; });
    };
    start();
    t.clock.advanceTo(500);
    // The first interval, due at 1000, is dropped and the new one counts from 500. With both
    // running there would be six ticks by 3500.
    start();
    t.clock.advanceTo(3500);
    EXPECT_EQ(ticks, 3);  // at 1500, 2500, 3500
}

TEST(Clock, CancelledDelayNeverRuns) {
    Timed t;
    auto id = t.clock.after(t.scope, 100, t.note("cancelled"));
    t.clock.after(t.scope, 100, t.note("kept"));
    t.clock.cancel(id);
    // Cancelling the same id again must leave "kept" alone, though it is due at the same moment.
    t.clock.cancel(id);
    t.clock.advanceTo(200);
    EXPECT_EQ(t.journal, (Timed::Journal{"kept@100"}));
}

TEST(Clock, ReleasingAScopeCancelsItsDelaysAndIntervalsOnly) {
    Timed t;
    // Held in an optional so the test can destroy the scope at a chosen time while the clock lives
    // on.
    std::optional<Scope> room(std::in_place, t.clock);
    t.clock.after(*room, 100, t.note("room delay"));
    int roomClock = t.clock.every(*room, 50, t.note("room interval"));
    t.clock.after(t.scope, 100, t.note("shell delay"));
    t.clock.advanceTo(60);
    room->release();
    EXPECT_FALSE(t.clock.intervalRunning(roomClock));
    t.clock.advanceTo(200);
    EXPECT_EQ(t.journal, (Timed::Journal{"room interval@50", "shell delay@100"}));

    // A released scope takes new timers; destroying it cancels them too.
    t.journal.clear();
    t.clock.after(*room, 10, t.note("again"));
    t.clock.after(*room, 20, t.note("destroyed"));
    // The clock stood at 200, so "again" is due at 210 and runs, while "destroyed" is due at 220
    // and is still waiting when the scope goes at 215.
    t.clock.advanceTo(215);
    room.reset();
    t.clock.advanceTo(300);
    EXPECT_EQ(t.journal, (Timed::Journal{"again@210"}));
    EXPECT_FALSE(t.clock.hasPending());
}

TEST(Clock, CallbackReleasingItsOwnScopeStopsTheRestOfThatMoment) {
    Timed t;
    auto room = std::make_unique<Scope>(t.clock);
    t.clock.after(*room, 100, [&] {
        t.journal.push_back("leave");
        // Destroys the scope that owns the call now running. The two timers set after it for 100
        // are dropped although their moment has begun; the one in the other scope still runs.
        room.reset();
    });
    t.clock.after(*room, 100, t.note("same moment"));
    t.clock.every(*room, 100, t.note("interval"));
    t.clock.after(t.scope, 100, t.note("shell"));
    t.clock.advanceTo(500);
    EXPECT_EQ(t.journal, (Timed::Journal{"leave", "shell@100"}));
}

TEST(Clock, AdvanceAskedFromACallbackDoesNothing) {
    Timed t;
    t.clock.after(t.scope, 10, [&] {
        t.clock.after(t.scope, 0, t.note("zero"));
        // Returns without moving the time or running "zero", which waits until this callback is
        // over. The outer advance then goes on to 20.
        t.clock.advanceTo(5000);
        t.journal.push_back("after nested advance@" + std::to_string(t.clock.now()));
    });
    t.clock.advanceTo(20);
    EXPECT_EQ(t.journal, (Timed::Journal{"after nested advance@10", "zero@10"}));
    EXPECT_EQ(t.clock.now(), 20);
}

TEST(Clock, TiedDelayRunsOnlyWhileItsObjectIsOnTheDisplay) {
    World w;
    std::vector<std::string> ran;
    auto kept = w.onStage("kept");
    auto removed = w.onStage("removed");
    auto destroyed = w.onStage("destroyed");
    auto parent = w.onStage("parent");
    auto child = std::make_shared<DisplayObject>(w.p);
    parent->addChild(child);
    auto off = std::make_shared<DisplayObject>(w.p);  // never on the display

    auto tie = [&](const ObjectPtr& o, const std::string& name) {
        w.p.clock.afterTied(w.scope, 100, o, [&ran, name] { ran.push_back(name); });
    };
    tie(kept, "kept");
    tie(removed, "removed");
    tie(destroyed, "destroyed");
    tie(child, "child of removed parent");
    tie(off, "off");
    // An empty reference given to afterTied still counts as a tie, to nothing, so the call is
    // dropped. The plain after() below has no tie and runs.
    w.p.clock.afterTied(w.scope, 100, std::weak_ptr<DisplayObject>{}, [&ran] { ran.push_back("empty tie"); });
    w.p.clock.after(w.scope, 100, [&ran] { ran.push_back("untied"); });
    // A reference handed to after() ties the delay even without the flag.
    w.p.clock.after(
        w.scope, 100, [&ran] { ran.push_back("removed, no flag"); }, removed);

    w.p.stage->removeChild(removed.get());
    w.p.stage->removeChild(destroyed.get());
    destroyed.reset();
    // Takes the child off the display as well, although it keeps its parent: what counts is being
    // reachable from the stage.
    w.p.stage->removeChild(parent.get());
    w.p.clock.advanceTo(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "untied"}));
}

TEST(Clock, IdleFramesPassTogetherUpToTheNextCall) {
    Timed t;
    bool idle = true;
    t.clock.setFrameWork([&] { t.journal.push_back("frame@" + std::to_string(t.clock.now())); }, [&] { return idle; });
    t.clock.after(t.scope, 500, t.note("timer"));  // 500 ms is frame 15's time: the call goes first
    t.clock.advanceTo(1000);
    // Frames 1 to 14 pass as one piece of work at 466, the last frame time before the timer.
    // Frames 15 to 30 then pass as one at 1000.
    EXPECT_EQ(t.journal, (Timed::Journal{"frame@466", "timer@500", "frame@1000"}));
    EXPECT_EQ(t.clock.frameCount(), 30u);
    idle = false;
    t.journal.clear();
    t.clock.advanceTo(1100);
    EXPECT_EQ(t.journal, (Timed::Journal{"frame@1033", "frame@1066", "frame@1100"}));
}

TEST(Clock, IdleFramesKeepTheFrameCountAndTheTime) {
    // The targets sit on both sides of frame times: 32 has no frame yet, 33 has one, 999 has 29
    // and 1000 has 30.
    for (int64_t target : {1, 32, 33, 34, 999, 1000, 123457, 3600000}) {
        Timed stepped, passed;
        int worked = 0;
        stepped.clock.setFrameWork([] {});
        passed.clock.setFrameWork([&] { ++worked; }, [] { return true; });
        stepped.clock.advanceTo(target);
        passed.clock.advanceTo(target);
        EXPECT_EQ(passed.clock.frameCount(), stepped.clock.frameCount()) << target;
        EXPECT_EQ(passed.clock.nextFrameTime(), stepped.clock.nextFrameTime()) << target;
        EXPECT_EQ(passed.clock.now(), target);
        // No timer splits the stretch, so all idle frames share one piece of work; targets 1 and
        // 32 come before the first frame and have none.
        EXPECT_EQ(worked, stepped.clock.frameCount() > 0 ? 1 : 0) << target;
    }
}
