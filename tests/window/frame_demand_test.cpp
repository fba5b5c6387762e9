#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/backend/sdl/FrameDemand.h"
#include "platform/display/Timeline.h"
#include "platform/support/QuietPlatform.h"

using namespace plat;

namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr int64_t kNextFrame = -1;  // the clock's next frame time

// What may ask the window for frames, each on a fresh platform.
enum Input {
    Listener = 1,      // an object on the display listens to EnterFrame
    Playing = 2,       // a timeline of several frames plays on the display
    ShowingTween = 4,  // a tween moves an object that shows
    HiddenTween = 8,   // a tween of 1 s on a hidden object
    OffListener = 16,  // an object off the display listens to EnterFrame
    Standing = 32      // a timeline of several frames stands still on the display
};

struct World : QuietPlatform {
    std::vector<ObjectPtr> kept;

    // A box on the screen.
    ObjectPtr shown() {
        auto o = std::make_shared<DisplayObject>(p);
        Look look;
        look.w = 100;
        look.h = 100;
        look.fill = 0x808080;
        o->setLook(look);
        p.stage->addChild(o);
        return o;
    }
    void add(int inputs) {
        if (inputs & Listener) shown()->on(EventType::EnterFrame, "tick", [](Event&) {});
        if (inputs & OffListener) {
            auto o = std::make_shared<DisplayObject>(p);
            o->on(EventType::EnterFrame, "tick", [](Event&) {});
            kept.push_back(o);
        }
        for (int which : {Playing, Standing}) {
            if (!(inputs & which)) continue;
            auto t = std::make_shared<plat::Timeline>(p);
            t->setFrames(5);
            p.stage->addChild(t);
            if (which == Playing)
                t->gotoAndPlay(1);
            else
                t->gotoAndStop(1);
        }
        if (inputs & ShowingTween) p.tweens.to(shown(), Prop::X, 300, 2.0);
        if (inputs & HiddenTween) {
            auto o = shown();
            o->setVisible(false);
            p.tweens.to(o, Prop::X, 300, 1.0);
        }
    }
};

}  // namespace

TEST(FrameDemand, EachInputAndEachPairWakesTheWindowWhenItMust) {
    struct Case {
        const char* what;
        int inputs;
        int64_t wantedAt;  // after 100 ms; kNextFrame or a moment
    };
    const Case cases[] = {
        {"nothing", 0, kNever},
        {"a frame listener", Listener, kNextFrame},
        {"a playing timeline", Playing, kNextFrame},
        {"a tween that may show", ShowingTween, kNextFrame},
        {"a hidden tween: its end", HiddenTween, 1000},
        {"a frame listener off the display", OffListener, kNever},
        {"a timeline standing still", Standing, kNever},
        {"listener and timeline", Listener | Playing, kNextFrame},
        {"listener and showing tween", Listener | ShowingTween, kNextFrame},
        {"listener and hidden tween", Listener | HiddenTween, kNextFrame},
        {"timeline and showing tween", Playing | ShowingTween, kNextFrame},
        {"timeline and hidden tween", Playing | HiddenTween, kNextFrame},
        {"showing and hidden tweens", ShowingTween | HiddenTween, kNextFrame},
        {"a listener off the display and a playing timeline", OffListener | Playing, kNextFrame},
        {"a standing timeline and a listener off the display", Standing | OffListener, kNever},
        {"a standing timeline and a hidden tween", Standing | HiddenTween, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.add(c.inputs);
        w.p.clock.advanceBy(100);
        int64_t want = c.wantedAt == kNextFrame ? w.p.clock.nextFrameTime() : c.wantedAt;
        EXPECT_EQ(sdl::nextFrameWanted(w.p), want);
    }
}
