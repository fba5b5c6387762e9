/*
 * Checks the tween engine of a headless platform by moving its virtual clock to chosen times and
 * reading the properties back. Each test builds a World, puts objects on its stage, starts tweens
 * and then steps the clock forward, so nothing waits on real time. The early tests cover values,
 * completion calls, replacement and removal; the later ones cover pulses, idle frames passed
 * together and the question of when frames are needed at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/support/QuietPlatform.h"

using namespace plat;

namespace {

struct World : QuietPlatform {
    ObjectPtr onStage(double x = 0) {
        auto o = std::make_shared<DisplayObject>(p);
        o->setX(x);
        p.stage->addChild(o);
        return o;
    }
    // Frame times that are whole tenths of a second fall exactly on the clock's frames.
    void at(int64_t ms) { p.clock.advanceTo(ms); }
};

}  // namespace

TEST(Tweens, EasingsStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::StrongOut, Ease::BackOut}) {
        EXPECT_DOUBLE_EQ(ease(e, 0), 0) << static_cast<int>(e);
        EXPECT_DOUBLE_EQ(ease(e, 1), 1) << static_cast<int>(e);
    }
    // The range check cannot be a plain 0 to 1: back-out passes its end value and comes back, so a
    // tween using it leaves the span between start and end for a while.
    EXPECT_GT(ease(Ease::BackOut, 0.7), 1) << "back-out overshoots before it settles";
}

TEST(Tweens, FromToSetsTheStartAtOnceAndCallsAfterTheEndValue) {
    World w;
    auto o = w.onStage(5);
    std::vector<double> seenInCall;
    // The call records x instead of just counting, which proves that the end value 200 is already
    // set when the call runs.
    w.p.tweens.fromTo(o, Prop::X, 100, 200, 1.0, Ease::Linear, [&] { seenInCall.push_back(o->x()); });
    EXPECT_EQ(o->x(), 100);
    w.at(500);
    EXPECT_DOUBLE_EQ(o->x(), 150);
    w.at(900);
    EXPECT_TRUE(seenInCall.empty());
    w.at(1000);
    EXPECT_EQ(seenInCall, (std::vector<double>{200}));
    EXPECT_FALSE(w.p.tweens.running(o.get(), Prop::X));
    // Two more seconds show that a finished tween neither calls again nor stays in the count.
    w.at(3000);
    EXPECT_EQ(seenInCall.size(), 1u);
    EXPECT_EQ(w.p.tweens.count(), 0u);
}

TEST(Tweens, ToStartsFromTheCurrentValue) {
    World w;
    auto o = w.onStage();
    o->setAlpha(0.2);
    w.p.tweens.to(o, Prop::Alpha, 1.0, 0.4, Ease::QuadOut);
    w.at(200);
    // At 200 of 400 ms the time fraction is 0.5; the eased fraction scales the distance 1.0 - 0.2
    // = 0.8, added to the start value 0.2.
    EXPECT_DOUBLE_EQ(o->alpha(), 0.2 + 0.8 * ease(Ease::QuadOut, 0.5));
    w.at(400);
    EXPECT_DOUBLE_EQ(o->alpha(), 1.0);
}

TEST(Tweens, NewTweenOfAPropertyReplacesTheRunningOne) {
    World w;
    auto o = w.onStage();
    std::vector<std::string> calls;
    w.p.tweens.fromTo(o, Prop::X, 0, 100, 1.0, Ease::Linear, [&] { calls.push_back("first x"); });
    w.p.tweens.fromTo(o, Prop::Y, 0, 50, 1.0, Ease::Linear, [&] { calls.push_back("y"); });
    w.at(500);
    // The first x tween is halfway, so this one runs from 50 to -100 and ends at 500 + 500 = 1000
    // ms. The replaced tween drops out at once, which keeps the count at 2, and its call is never
    // made.
    w.p.tweens.to(o, Prop::X, -100, 0.5, Ease::Linear, [&] { calls.push_back("second x"); });
    EXPECT_EQ(w.p.tweens.count(), 2u);
    w.at(1000);
    EXPECT_EQ(o->x(), -100);
    EXPECT_EQ(o->y(), 50);
    // The y tween finished before the second x one: both ended at 1000 in the order started.
    EXPECT_EQ(calls, (std::vector<std::string>{"y", "second x"}));
}

TEST(Tweens, CompletionCallCanStartTheNextTweenOfTheSameProperty) {
    World w;
    auto o = w.onStage();
    bool back = false;
    // The call starts a tween of the property whose tween is just ending. The engine must not drop
    // the new one while it clears the old: at 300 ms x still reads 100, the new start, and at 600
    // ms it is back at 0.
    w.p.tweens.fromTo(o, Prop::X, 0, 100, 0.3, Ease::Linear,
                      [&] { w.p.tweens.to(o, Prop::X, 0, 0.3, Ease::Linear, [&] { back = true; }); });
    w.at(300);
    EXPECT_EQ(o->x(), 100);
    EXPECT_TRUE(w.p.tweens.running(o.get(), Prop::X));
    w.at(600);
    EXPECT_EQ(o->x(), 0);
    EXPECT_TRUE(back);
}

TEST(Tweens, MoveToCallsOnceWhenBothAxesArrive) {
    World w;
    auto o = w.onStage();
    int calls = 0;
    // One call serves two properties, so it must wait until x and y both hold their end values; a
    // call per axis would make the count 2.
    w.p.tweens.moveTo(o, 300, 400, 0.5, Ease::StrongOut, [&] {
        ++calls;
        EXPECT_EQ(o->x(), 300);
        EXPECT_EQ(o->y(), 400);
    });
    w.at(2000);
    EXPECT_EQ(calls, 1);
}

TEST(Tweens, GoneOrOffDisplayObjectStopsWithoutTheCall) {
    World w;
    auto removed = w.onStage();
    auto destroyed = w.onStage();
    auto stopped = w.onStage();
    int calls = 0;
    // The list holds copies of the three pointers, but they go when the loop ends, so the reset
    // below gives up the test's last reference to the destroyed object.
    for (auto& o : {removed, destroyed, stopped})
        w.p.tweens.to(o, Prop::ScaleX, 2, 0.5, Ease::Linear, [&] { ++calls; });
    w.at(100);
    w.p.stage->removeChild(removed.get());
    w.p.stage->removeChild(destroyed.get());
    // From here the raw pointer is only a key to look up by; the object behind it may be gone.
    const DisplayObject* raw = destroyed.get();
    destroyed.reset();
    w.p.tweens.stopAll(stopped.get());
    EXPECT_FALSE(w.p.tweens.running(raw, Prop::ScaleX));
    // Taken after 100 of 500 ms, when the scale is already on its way; an equal value at 1000 ms
    // shows that removal froze it there and did not jump to the end.
    double scaleWhenRemoved = removed->scaleX();
    w.at(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(removed->scaleX(), scaleWhenRemoved);
    EXPECT_EQ(w.p.tweens.count(), 0u);
}

TEST(Tweens, PulseGoesOutAndBackThenPausesBeforeEveryRepeat) {
    World w;
    auto o = w.onStage();
    // 1 -> 1.2 over 0.5 s, back over 0.5 s, 0.2 s pause: a cycle of 1.2 s.
    w.p.tweens.pulse(o, Prop::ScaleX, 1.2, 0.5, 0.2);
    struct Sample {
        int64_t ms;
        double scale;
    };
    // At 300 ms the way out is 0.6 done: 1 + 0.2 * 0.6 = 1.12. At 800 ms the way back is 0.6 done:
    // 1.2 - 0.12 = 1.08. The second cycle starts at 1200 ms, so 1500 ms reads like 300 ms.
    for (Sample s : std::vector<Sample>{{300, 1.12},
                                        {500, 1.2},
                                        {800, 1.08},
                                        {1000, 1.0},
                                        {1100, 1.0},  // the pause
                                        {1200, 1.0},  // the repeat starts
                                        {1500, 1.12},
                                        {1700, 1.2},
                                        {2200, 1.0},
                                        {2400, 1.0},
                                        {2900, 1.2}}) {
        w.at(s.ms);
        EXPECT_NEAR(o->scaleX(), s.scale, 1e-9) << "at " << s.ms << " ms";
    }
    EXPECT_TRUE(w.p.tweens.running(o.get(), Prop::ScaleX));
    w.p.tweens.stop(o.get(), Prop::ScaleX);
    EXPECT_EQ(w.p.tweens.count(), 0u);
}

TEST(Tweens, PulseSeenAgainShowsTheValueOfItsTime) {
    // One world passes idle frames together; in the other a long slide on another object keeps
    // every frame worked. The pulse reads the same in both, also after its object was hidden.
    World passed, stepped;
    std::vector<ObjectPtr> arrows;
    for (World* w : {&passed, &stepped}) {
        arrows.push_back(w->onStage());
        w->p.tweens.pulse(arrows.back(), Prop::ScaleY, 1.2, 0.5, 0.2, Ease::QuadInOut);
    }
    // The slide lasts an hour, far past the last sample at 65432 ms, so it never ends during the
    // test.
    stepped.p.tweens.to(stepped.onStage(), Prop::X, 1000, 3600.0);
    for (int64_t ms : {333, 4321, 4322, 10000, 65432}) {
        // Only the first world's arrow is hidden, for the samples 4321, 4322 and 10000. It is set
        // before the clock moves, so the whole stretch up to each sample passes in that state.
        arrows[0]->setVisible(ms < 4000 || ms > 60000);
        passed.at(ms);
        stepped.at(ms);
        // The comparison is exact: a pulse that added up small steps could drift apart between the
        // two worlds.
        EXPECT_EQ(arrows[0]->scaleY(), arrows[1]->scaleY()) << "at " << ms << " ms";
        EXPECT_EQ(passed.p.clock.frameCount(), stepped.p.clock.frameCount());
    }
    EXPECT_TRUE(passed.p.tweens.timePure());
    EXPECT_FALSE(stepped.p.tweens.timePure());
}

namespace {
// The look's left edge lies at x in the object's own space, so scaling the object moves that edge
// as well.
Look square(double x) {
    Look l;
    l.x = x;
    l.w = l.h = 100;
    return l;
}
}  // namespace

TEST(Tweens, OnlyTweensThatMayShowAskForFrames) {
    // The answer is a time in milliseconds: the lowest value means frames are wanted already, the
    // highest that none is.
    constexpr int64_t kNow = std::numeric_limits<int64_t>::min();
    constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* what;
        std::function<void(World&, ObjectPtr box)> start;  // box: 100 x 100 at (100, 100)
        int64_t wanted;
    };
    const std::vector<Case> cases = {
        {"a pulse on the screen", [](World& w, ObjectPtr b) { w.p.tweens.pulse(b, Prop::ScaleX, 1.2, 0.5, 0.2); },
         kNow},
        {"a pulse far below the screen",
         [](World& w, ObjectPtr b) {
             // The box covers y 1500 to 1600 and grows to 1620 at most, so neither of the two
             // pulses can bring it into view.
             b->setY(1500);
             w.p.tweens.pulse(b, Prop::ScaleX, 1.2, 0.5, 0.2);
             w.p.tweens.pulse(b, Prop::ScaleY, 1.2, 0.5, 0.2);
         },
         kNever},
        {"a pulse that grows from off the screen onto it",
         [](World& w, ObjectPtr b) {
             // At scale 1 the look covers 1600 - 200 = 1400 to 1500; at scale 2 it covers 1200 to
             // 1400. Judging by the present place alone would miss that.
             b->setLook(square(-200));
             b->setX(1600);
             w.p.tweens.pulse(b, Prop::ScaleX, 2, 0.5, 0.2);
         },
         kNow},
        {"a pulse of a hidden object",
         [](World& w, ObjectPtr b) {
             b->setVisible(false);
             w.p.tweens.pulse(b, Prop::ScaleX, 1.2, 0.5, 0.2);
         },
         kNever},
        {"a pulse under a see-through parent",
         [](World& w, ObjectPtr b) {
             b->parent()->setAlpha(0);
             w.p.tweens.pulse(b, Prop::ScaleX, 1.2, 0.5, 0.2);
         },
         kNever},
        {"a pulse under a moving parent",
         [](World& w, ObjectPtr b) {
             b->setY(1500);
             w.p.tweens.pulse(b, Prop::ScaleX, 1.2, 0.5, 0.2);
             // The box's own place stays below the screen, but the parent's slide carries it to
             // 1500 - 1500 = 0, so the tweens of its parents count too.
             w.p.tweens.to(b->parent()->self(), Prop::Y, -1500, 1.0);
         },
         kNow},
        {"a fade in from alpha 0", [](World& w, ObjectPtr b) { w.p.tweens.fromTo(b, Prop::Alpha, 0, 1, 0.5); }, kNow},
        {"a slide from below the screen onto it",
         [](World& w, ObjectPtr b) { w.p.tweens.fromTo(b, Prop::Y, 1500, 100, 0.7); }, kNow},
        {"a slide further off the screen: its end keeps its frame",
         [](World& w, ObjectPtr b) { w.p.tweens.fromTo(b, Prop::Y, 1500, 2000, 0.7); }, 700},
        {"a rotation, which is not bounded",
         [](World& w, ObjectPtr b) {
             // Same place as the pulse far below, yet frames are wanted: for a rotation no reach
             // is worked out.
             b->setY(1500);
             w.p.tweens.pulse(b, Prop::Rotation, 90, 0.5, 0.2);
         },
         kNow},
    };
    for (const auto& c : cases) {
        World w;
        auto parent = w.onStage();
        // The box hangs under a parent at the origin, so its position is also its stage position
        // and cases can change the parent alone.
        auto box = std::make_shared<DisplayObject>(w.p);
        box->setLook(square(0));
        box->setPosition(100, 100);
        parent->addChild(box);
        EXPECT_EQ(w.p.tweens.framesWantedFrom(), kNever) << "no tween yet";
        c.start(w, box);
        EXPECT_EQ(w.p.tweens.framesWantedFrom(), c.wanted) << c.what;
    }
}
