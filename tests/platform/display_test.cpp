/*
 * Loads small layouts from JSON text, makes objects from them by name, and checks how they behave
 * on the stage: frames and their scripts, pointer input, geometry and glow. Registered Recorder
 * objects write each frame they enter to the fixture's journal, so the order of scripts across
 * parents and children can be compared. A layout has to be loaded before an object is made from
 * it, and an object has to be on the stage before presses or frame advances reach it. The layout
 * error tests need no platform: they use a bare Library, where loadText reads one text and
 * validate checks the names and nesting of the whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "platform/Platform.h"
#include "platform/support/QuietPlatform.h"

using namespace plat;

namespace {

// A small world: a platform with its log captured, and a layout fixture.
struct World : QuietPlatform {
    // Destroyed before the platform in the base class, so objects still on the stage may write
    // here from frame scripts but not from a destructor.
    std::vector<std::string> journal;

    // The file name given here is the one a layout error would report.
    void layout(const std::string& json) { p.library.loadText(json, "fixture.json"); }
    std::shared_ptr<Timeline> make(const std::string& name) {
        auto o = p.createByName(name);
        // An expectation and not an assertion, since gtest assertions can't be used in a function
        // that returns a value. On an unknown name the test goes on with a null pointer.
        EXPECT_TRUE(o) << name;
        return o;
    }
};

// Records its frame entries; used as a registered class in the fixtures.
class Recorder : public Timeline {
public:
    Recorder(Platform& p, std::vector<std::string>& j) : Timeline(p), j_(j) {
        // The number is copied into each script, but the name is read when the script runs, so a
        // name set after creation still shows in the journal. Scripts are added for frames 1 to 3
        // whatever the symbol has; with one frame, as in "Rec", only the first can run.
        for (int f = 1; f <= 3; ++f) addFrameScript(f, [this, f] { j_.push_back(name() + ":" + std::to_string(f)); });
    }

private:
    // Refers to the fixture's journal, which must outlive every run of the scripts.
    std::vector<std::string>& j_;
};

// One child for each kind of span: "strip" lasts through all frames, "prop1" is in frame 1 only,
// "prop2" comes in at frame 2, and "top" gives no frames and so is there throughout. The order of
// the list is also the z-order, bottom first.
const char* kSpans = R"({"symbols": {
  "Room": {"frames": 3, "labels": {"s1": 1, "s2": 2},
    "children": [
      {"name": "strip", "symbol": "Rec", "frames": [1, 3]},
      {"name": "prop1", "symbol": "Rec", "frame": 1},
      {"name": "prop2", "symbol": "Rec", "frames": [2, 3]},
      {"name": "top", "look": {"w": 10, "h": 10}}
    ]},
  "Rec": {"look": {"w": 50, "h": 50}}
}})";

}  // namespace

TEST(Timeline, SpanRuleKeepsRemovesAndCreatesAfresh) {
    World w;
    // The registered class and the layout symbol share a name: the class brings the scripts, the
    // symbol the frames, children and look.
    w.p.registry.add("Rec", [&w](Platform& p) { return std::make_shared<Recorder>(p, w.journal); });
    w.p.registry.add("Room", [&w](Platform& p) { return std::make_shared<Recorder>(p, w.journal); });
    w.layout(kSpans);
    auto room = w.make("Room");
    room->setName("room");
    // Frame 1 is entered here and not at creation, which is why the name set one line earlier
    // already appears as "room:1". The children's scripts come first.
    w.p.stage->addChild(room);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"strip:1", "prop1:1", "room:1"}));

    auto* strip = room->child("strip");
    // A value the layout does not hold. If the child were made afresh at frame 2, it would be
    // lost.
    strip->setX(99);
    // Held weakly so that the test itself does not keep the child alive past its span.
    std::weak_ptr<DisplayObject> prop1 = room->childPtr("prop1");
    w.journal.clear();
    room->gotoAndStop("s2");
    EXPECT_EQ(room->child("strip"), strip) << "a child whose span goes on is kept";
    EXPECT_EQ(strip->x(), 99);
    EXPECT_TRUE(prop1.expired()) << "a child whose span ends is destroyed";
    ASSERT_NE(room->child("prop2"), nullptr);
    // New children enter their first frame before the parent's script; z-order follows the layout.
    EXPECT_EQ(w.journal, (std::vector<std::string>{"prop2:1", "room:2"}));
    // "prop2" is made later than "top" but goes to its place in the layout: strip 0, prop2 1, top
    // 2.
    EXPECT_EQ(room->childIndex(room->child("prop2")), 1);
    EXPECT_EQ(room->childIndex(room->child("top")), 2);

    w.journal.clear();
    room->gotoAndStop(2);
    EXPECT_TRUE(w.journal.empty()) << "the frame already shown runs no script";
    // Going back ends the span of "prop2" and makes a new "prop1"; going forward again does the
    // reverse. Each new child runs its frame 1 script, while "strip" lives through both moves and
    // adds nothing to the journal.
    room->gotoAndStop(1);
    room->gotoAndStop(2);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"prop1:1", "room:1", "prop2:1", "room:2"}));
    EXPECT_EQ(room->currentLabel(), "s2");
    room->gotoAndStop(3);
    // A label belongs to its own frame only: "s2" is not carried on to frame 3, which has none.
    EXPECT_EQ(room->currentLabel(), "");
}

TEST(Timeline, ChildrenAddedByCodeStayAboveLayoutChildren) {
    World w;
    w.layout(kSpans);
    // No class is registered for "Room" in this test, so a timeline is made from the symbol alone.
    auto room = w.make("Room");
    w.p.stage->addChild(room);
    auto extra = std::make_shared<Timeline>(w.p);
    extra->setName("extra");
    room->addChild(extra);
    // Frame 2 brings in "prop2" after "extra" was added, so the new layout child must be slotted
    // in below it and not put at the end.
    room->gotoAndStop(2);
    EXPECT_EQ(room->children().back()->name(), "extra");
}

TEST(Timeline, ScriptMayChangeItsOwnFrameOrRemoveItself) {
    World w;
    w.layout(kSpans);
    auto room = w.make("Room");
    w.p.stage->addChild(room);
    int entered3 = 0;
    // Captures the local variable by reference. A copy of the shared pointer, stored in the room's
    // own script, would keep the room alive for good and the check at the end would fail.
    room->addFrameScript(2, [&] { room->gotoAndStop(3); });
    room->addFrameScript(3, [&] {
        ++entered3;
        // Runs inside the script of frame 3, itself entered from the script of frame 2, so the
        // room leaves the stage while two of its own frame changes are still under way.
        room->removeFromParent();
    });
    std::weak_ptr<Timeline> weakRoom = room;
    room->gotoAndStop(2);
    EXPECT_EQ(entered3, 1);
    EXPECT_EQ(room->currentFrame(), 3);
    EXPECT_FALSE(room->onStage());
    room.reset();
    w.p.clock.advanceOneFrame();  // the frame work lets go of what scripts took off the display
    EXPECT_TRUE(weakRoom.expired());
}

TEST(Timeline, PlayingTimelineAdvancesOncePerFrameAndWraps) {
    World w;
    w.layout(R"({"symbols": {"Spin": {"frames": 3, "plays": true}, "Still": {"frames": 3}}})");
    auto spin = w.make("Spin");
    auto still = w.make("Still");
    w.p.stage->addChild(spin);
    w.p.stage->addChild(still);
    std::vector<int> seen;
    // Starting from frame 1, four frames give 2, 3, back to 1, then 2.
    for (int i = 0; i < 4; ++i) {
        w.p.clock.advanceOneFrame();
        seen.push_back(spin->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(still->currentFrame(), 1);
    spin->stop();
    w.p.clock.advanceOneFrame();
    // Stopping holds the frame reached, here 2, and does not go back to the first.
    EXPECT_EQ(spin->currentFrame(), 2);
}

TEST(Input, PressAndClickBubbleWithCurrentTargets) {
    World w;
    w.layout(R"({"symbols": {"Panel": {"look": {"w": 400, "h": 400},
        "children": [{"name": "hit7", "x": 100, "y": 100, "look": {"w": 50, "h": 50}}]}}})");
    auto panel = w.make("Panel");
    panel->setName("panel");
    w.p.stage->addChild(panel);
    std::vector<std::string> seen;
    // The target is the object that was hit and stays the same along the way up; the current
    // target is the one whose listener is running.
    auto note = [&](const char* what) {
        return [&seen, what](Event& e) {
            seen.push_back(std::string(what) + " " + e.target->name() + "@" + e.currentTarget->name());
        };
    };
    panel->child("hit7")->on(EventType::Press, "hitfun", note("press"));
    panel->on(EventType::Press, "panelfun", note("press"));
    panel->on(EventType::Click, "clickfun", note("click"));
    w.p.stage->on(EventType::Release, "up", note("up"));
    w.p.stage->pointerDown({120, 120});
    // "hit7" covers 100 to 150 both ways, so press and release both land on it and make a click.
    // The release is passed on before the click, and the click reaches the panel though "hit7" has
    // no listener for it.
    w.p.stage->pointerUp({120, 120});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"press hit7@hit7", "press hit7@panel", "up hit7@stage", "click hit7@panel"}));
    seen.clear();
    // Up elsewhere is no click.
    w.p.stage->pointerDown({120, 120});
    // The point is outside "hit7" but inside the 400 by 400 panel, so the release has the panel as
    // its target. A click would have come after it and been the last entry.
    w.p.stage->pointerUp({300, 300});
    EXPECT_EQ(seen.back(), "up panel@stage");
}

TEST(Input, HiddenAncestorsBlockersAndTransparentObjects) {
    World w;
    w.layout(R"({"symbols": {"View": {"children": [
        {"name": "group", "symbol": {"children": [{"name": "hit1", "look": {"w": 100, "h": 100}}]}},
        {"name": "cover", "x": 200, "look": {"w": 100, "h": 100}},
        {"name": "hit2", "x": 200, "look": {"w": 100, "h": 100}},
        {"name": "blocker", "x": 200, "look": {"w": 100, "h": 100}}]}}})");
    auto view = w.make("View");
    w.p.stage->addChild(view);
    auto* group = view->child("group");
    auto* hit1 = group->child("hit1");
    // Only the group has anything at this point; the three other children start at x 200.
    EXPECT_EQ(w.p.stage->hitTest({50, 50}), hit1);
    group->setVisible(false);
    EXPECT_EQ(w.p.stage->hitTest({50, 50}), w.p.stage.get()) << "a hidden ancestor hides its children from input";
    group->setVisible(true);
    hit1->setAlpha(0);
    EXPECT_EQ(w.p.stage->hitTest({50, 50}), hit1) << "alpha 0 still takes presses";
    // "cover", "hit2" and "blocker" lie on the same spot, and the last one in the layout is on
    // top.
    EXPECT_EQ(w.p.stage->hitTest({250, 50}), view->child("blocker"));
    view->child("blocker")->setVisible(false);
    // A hidden object lets the press through to the next one down, which is "hit2" and not
    // "cover".
    EXPECT_EQ(w.p.stage->hitTest({250, 50}), view->child("hit2"));
}

TEST(Input, ListenersAreKeyedByHandler) {
    World w;
    w.layout(R"({"symbols": {"Btn": {"look": {"w": 10, "h": 10}}}})");
    auto b = w.make("Btn");
    w.p.stage->addChild(b);
    int calls = 0;
    // The event type and the key together name a listener, so three calls with the same pair leave
    // one, and a press counts once.
    for (int i = 0; i < 3; ++i) b->on(EventType::Press, "playfun", [&](Event&) { ++calls; });
    w.p.stage->pointerDown({5, 5});
    EXPECT_EQ(calls, 1);
    // Taking a listener off needs only the type and key; the callable itself is not compared.
    b->off(EventType::Press, "playfun");
    w.p.stage->pointerDown({5, 5});
    EXPECT_EQ(calls, 1);
}

TEST(Input, HandlerThatRemovesItsObjectAndTheNextListener) {
    World w;
    w.layout(R"({"symbols": {"Btn": {"look": {"w": 10, "h": 10}}}})");
    auto b = w.make("Btn");
    w.p.stage->addChild(b);
    std::weak_ptr<DisplayObject> weakB = b;
    int second = 0, stageSaw = 0;
    b->on(EventType::Press, "a", [&](Event& e) {
        // "b" was added after "a" on the same object, so it would be next to run when it is taken
        // off here.
        e.currentTarget->off(EventType::Press, "b");
        e.currentTarget->removeFromParent();
    });
    b->on(EventType::Press, "b", [&](Event&) { ++second; });
    w.p.stage->on(EventType::Press, "s", [&](Event&) { ++stageSaw; });
    // Leaves the stage as the holder of the button, so that once the handler has removed it
    // nothing in the test keeps it alive.
    b.reset();
    w.p.stage->pointerDown({5, 5});
    EXPECT_EQ(second, 0) << "a listener removed during dispatch does not run";
    EXPECT_EQ(stageSaw, 1) << "the path was fixed when the event started";
    w.p.clock.advanceOneFrame();
    EXPECT_TRUE(weakB.expired());
}

TEST(Geometry, RotatedAndScaledBoundsInAnotherSpace) {
    World w;
    w.layout(R"({"symbols": {"Box": {"look": {"w": 100, "h": 50}}}})");
    auto holder = w.make("Box");
    holder->setPosition(100, 100);
    holder->setScaleX(2);
    auto b = w.make("Box");
    b->setRotation(90);
    holder->addChild(b);
    w.p.stage->addChild(holder);
    // A local point (x, y) turns into (-y, x), so the 100 by 50 box covers x -50 to 0 and y 0 to
    // 100. Doubling x gives -100 to 0, and the holder's position of (100, 100) moves that to x 0
    // to 100 and y 100 to 200.
    Rect r = b->boundsIn(nullptr);  // in stage space: rotated 90 (y down, clockwise), then scaled 2 in x
    EXPECT_NEAR(r.x, 0, 1e-9);
    EXPECT_NEAR(r.y, 100, 1e-9);
    EXPECT_NEAR(r.w, 100, 1e-9);
    EXPECT_NEAR(r.h, 100, 1e-9);
    // (10, 0) turns into (0, 10); the scale leaves x at 0, and the holder's position makes it
    // (100, 110).
    Point g = b->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 110, 1e-9);
    // The way back must undo position, scale and rotation in the reverse order, so the starting
    // point comes out again.
    Point back = b->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    EXPECT_TRUE(holder->hitTestObject(*b));
}

TEST(Glow, AlphaIsClampedAndNoFilterClears) {
    World w;
    auto o = std::make_shared<Timeline>(w.p);
    o->setGlow(Glow{0xFFFFFF, 7, 7, 7, 7, 7});
    ASSERT_TRUE(o->glow());
    // The alpha was given as 7 and is cut to 1, its upper limit.
    EXPECT_EQ(o->glow()->alpha, 1);
    o->setGlow(std::nullopt);
    EXPECT_FALSE(o->glow());
}

TEST(Registry, CreateByNameGivesClassSymbolOrNothing) {
    World w;
    w.p.registry.add("level1", [&w](Platform& p) { return std::make_shared<Recorder>(p, w.journal); });
    w.layout(R"({"symbols": {"level1": {"frames": 3, "look": {"w": 5, "h": 5}}, "sobj3": {"frames": 2}}})");
    auto room = w.p.createByName("level1");
    ASSERT_TRUE(room);
    // With both a class and a symbol of that name, the object is of the registered class and takes
    // its three frames from the symbol.
    EXPECT_NE(dynamic_cast<Recorder*>(room.get()), nullptr);
    EXPECT_EQ(room->totalFrames(), 3);
    EXPECT_FALSE(room->entered()) << "frame 1 waits until the object is put under a parent";
    // A symbol needs no registered class to be made by name.
    EXPECT_EQ(w.p.createByName("sobj3")->totalFrames(), 2);
    // Unknown and empty names give a null pointer and no exception, so callers have to check the
    // result.
    EXPECT_EQ(w.p.createByName("level99"), nullptr);
    EXPECT_EQ(w.p.createByName(""), nullptr);
}

TEST(Layout, MalformedEntriesNameTheFileAndSymbol) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each case pairs a faulty text with a piece of the message it must give. Children are counted
    // from 1, with the name in brackets, and spans include both ends: 1 to 3 does not fit a symbol
    // of two frames.
    const Case cases[] = {
        {R"({"symbols": {"A": {"frames": 0}}})", "symbol A"},
        {R"({"symbols": {"A": {"frames": 2, "children": [{"name": "x", "look": {}, "frames": [1, 3]}]}}})",
         "child 1 (x): frames 1..3 outside 1..2"},
        {R"({"symbols": {"A": {"look": {"fill": "red"}}}})", "bad colour"},
        {R"({"symbols": {"A": {"labels": {"s1": 4}}}})", "label \"s1\""},
        {R"({"symbols": {"A": {"colour": 1}}})", "unknown key \"colour\""},
        {R"({"symbols": {"A": {"children": [{"name": "x"}]}}})", "needs exactly one of"},
        {R"({"symbols": )", "not valid JSON"},
        // look styles and the class key
        {R"({"symbols": {"A": {"children": [{"look": "nosuch"}]}}})", "unknown style \"nosuch\""},
        {R"({"styles": {"s": {"w": 1}}, "symbols": {"A": {"look": {"style": 3}}}})", "\"style\" must be a style name"},
        {R"({"styles": {"s": {"colour": 1}}, "symbols": {}})", "style s: look: unknown key \"colour\""},
        {R"({"styles": {"s": {"style": "t"}, "t": {}}, "symbols": {}})", "style s: must be a look of its own"},
        {R"({"styles": [], "symbols": {}})", "\"styles\" must be an object"},
        {R"({"symbols": {}, "extra": 1})", "unknown key \"extra\""},
        {R"({"symbols": {"A": {"children": [{"symbol": "B", "caption": "x"}]}}})", "\"caption\" goes with \"look\""},
        {R"({"symbols": {"A": {"children": [{"class": "", "look": {}}]}}})", "empty class name"},
        {R"({"symbols": {"A": {"children": [{"class": "Clock", "text": {}}]}}})", "a text child takes no \"class\""},
        {R"({"symbols": {"A": {"children": [{"class": "Clock"}]}}})", "needs exactly one of"},
    };
    for (const auto& c : cases) {
        // A new library for every case, so nothing left by a failed load can affect the next.
        Library lib;
        try {
            lib.loadText(c.json, "bad.json");
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the other cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LayoutError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("bad.json"), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
    Library lib;
    // Loading accepts a symbol name it can't find; only validate, which sees the whole library and
    // the registry, reports it.
    lib.loadText(R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "Nowhere"}]}}})", "refs.json");
    try {
        // The registry is empty, so no registered class can stand in for the name.
        lib.validate(Registry{});
        ADD_FAILURE() << "unknown symbol accepted";
    } catch (const LayoutError& e) {
        // The message still names the file, although the fault is found after loading, so the
        // library has to remember where each symbol came from.
        EXPECT_NE(std::string(e.what()).find("refs.json: symbol A: child 1 (b): unknown symbol \"Nowhere\""),
                  std::string::npos)
            << e.what();
    }
}

// Files a careless or hostile author could write: each is a layout error naming the file and the
// symbol, found while the folder loads, before anything is made.
TEST(Layout, HostileFilesAreLayoutErrors) {
    struct Hostile {
        const char* what;
        std::string json;
        const char* says;
        bool atValidate;  // found by the check of the whole library, not while reading the file
    };
    // The brackets are balanced, so the depth is what gets reported and not a syntax error.
    // Reading this by unlimited recursion could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 1e999 and -1e400 are valid JSON but beyond a double, which ends near 1.8e308. The loops are
    // well formed too and show only when references are followed, including through a drawing
    // written inside the symbol; the message gives the path, as in A > B > A.
    const Hostile cases[] = {
        {"a number beyond the double range", R"({"symbols": {"A": {"look": {"x": 1e999}}}})", "symbol A: ", false},
        {"a negative one", R"({"symbols": {"B": {"children": [{"look": {}, "y": -1e400}]}}})", "symbol B: ", false},
        {"nesting without end", R"({"symbols": {"C": {"look": )" + deep + "}}}", "nested deeper than", false},
        {"a symbol that holds itself", R"({"symbols": {"A": {"children": [{"symbol": "A"}]}}})",
         "symbol A: contains itself (A > A)", true},
        {"two that hold each other",
         R"({"symbols": {"A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]}}})",
         "contains itself (A > B > A)", true},
        {"itself inside a drawing of its own",
         R"({"symbols": {"A": {"children": [{"symbol": {"children": [{"symbol": "A"}]}}]}}})",
         "symbol A: contains itself", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Library lib;
        try {
            lib.loadText(c.json, "hostile.json");
            // A text that should have been refused while reading, but got this far, fails here.
            EXPECT_TRUE(c.atValidate) << "read";
            lib.validate(Registry{});
            ADD_FAILURE() << "accepted";
        } catch (const LayoutError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("layout error: hostile.json: "), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
    // The same symbol twice side by side is no loop.
    Library lib;
    lib.loadText(R"({"symbols": {"L": {"look": {}}, "A": {"children": [{"symbol": "L"}, {"symbol": "L"}]}}})",
                 "fine.json");
    // The check has to look at the path from a symbol down to its children, not at whether a
    // symbol was met before, or the second "L" would be refused.
    EXPECT_NO_THROW(lib.validate(Registry{}));
}

TEST(Stage, CountsWhatTheFrameWorkVisits) {
    World w;
    // A reference, so each comparison below reads the counts as they are after the step.
    const FrameNeeds& needs = w.p.frameNeeds;
    // Neither object is put on the stage: the counts follow listeners and play state alone.
    auto o = std::make_shared<DisplayObject>(w.p);
    auto tl = std::make_shared<Timeline>(w.p);
    // The two numbers are the totals expected after the step, not the change it makes.
    struct Step {
        const char* what;
        std::function<void()> run;
        int listeners, playing;
    };
    // The steps build on each other and must stay in this order. Only frame listeners count, one
    // per key. A timeline counts as playing only when it has been told to play and has more than
    // one frame: play() with one frame gives 0, and three frames then make it 1 without another
    // play().
    const std::vector<Step> steps = {
        {"a frame listener", [&] { o->on(EventType::EnterFrame, "a", [](Event&) {}); }, 1, 0},
        {"the same key again", [&] { o->on(EventType::EnterFrame, "a", [](Event&) {}); }, 1, 0},
        {"a press listener", [&] { o->on(EventType::Press, "a", [](Event&) {}); }, 1, 0},
        {"a second frame listener", [&] { o->on(EventType::EnterFrame, "b", [](Event&) {}); }, 2, 0},
        {"one taken off", [&] { o->off(EventType::EnterFrame, "a"); }, 1, 0},
        {"one-frame timeline playing", [&] { tl->play(); }, 1, 0},
        {"given three frames", [&] { tl->setFrames(3); }, 1, 1},
        {"stopped", [&] { tl->stop(); }, 1, 0},
        {"played from a frame", [&] { tl->gotoAndPlay(2); }, 1, 1},
        {"back to one frame", [&] { tl->setFrames(1); }, 1, 0},
        {"three frames again", [&] { tl->setFrames(3); }, 1, 1},
        {"both destroyed", [&] { o.reset(), tl.reset(); }, 0, 0},
    };
    // The last step destroys the objects while one still has listener "b" and the other is
    // playing, so both counts must be given back on destruction.
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(needs.listeners, s.listeners) << s.what;
        EXPECT_EQ(needs.playing, s.playing) << s.what;
    }
}
