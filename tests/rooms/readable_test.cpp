// The layout checks' reading of the screen on small fixtures: what it takes for unreadable, and
// what it lets be.
#include "support/Readable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/display/TextField.h"
#include "support/CaseName.h"

namespace {

// Short initialisers lean on the member order: {180, 110, 30, 40, ""} is a filled box without
// outline, and a trailing false, true makes it outline only.
struct Box {
    double x, y, w, h;
    std::string caption;
    bool fill = true, outline = false;
};

// A colour is written only when its flag is on; otherwise the Look keeps its own default for it.
std::shared_ptr<plat::DisplayObject> box(plat::Platform& p, const char* name, const Box& b) {
    auto o = std::make_shared<plat::DisplayObject>(p);
    o->setName(name);
    plat::Look look;
    look.w = b.w;
    look.h = b.h;
    look.caption = b.caption;
    look.captionSize = 14;
    if (b.fill) look.fill = 0x336699;
    if (b.outline) look.outline = 0xffffff;
    o->setLook(look);
    o->setPosition(b.x, b.y);
    return o;
}

struct Case {
    const char* what;
    // Adds clips over or beside "sign", a 200 x 60 box captioned "sign" at (100, 100).
    std::function<void(plat::Platform&, plat::DisplayObject& room)> add;
    // An empty list is a real expectation: nothing may be reported.
    std::vector<std::string> faults;
};

// GoogleTest finds this by argument type and prints the case's words instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ReadableCase : public ::testing::TestWithParam<Case> {};

// The sign goes in before the case's clips, so what a case appends is drawn over it. Order and
// number of faults both count in the comparison.
TEST_P(ReadableCase, FindsWhatAPlayerCannotRead) {
    std::ostringstream log;
    plat::PlatformOptions o;
    o.out = &log;
    plat::Platform p(o);
    auto room = std::make_shared<plat::DisplayObject>(p);
    room->setName("room");
    p.stage->addChild(room);
    room->addChild(box(p, "sign", {100, 100, 200, 60, "sign"}));
    GetParam().add(p, *room);
    testsupport::Readable readable;
    std::string why;
    ASSERT_TRUE(readable.open(&why)) << why;
    auto found = readable.faults(*p.stage, *room);
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), GetParam().faults);
}

// The handler does nothing; that the clip listens for presses is all these cases need.
void pressable(plat::DisplayObject& o) {
    o.on(plat::EventType::Press, "test", [](plat::Event&) {});
}

const Case kCases[] = {
    {"a caption alone", [](plat::Platform&, plat::DisplayObject&) {}, {}},
    {"a filled box over the caption",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Spans x 180 to 210, across the sign's middle at x 200.
         room.addChild(box(p, "tile", {180, 110, 30, 40, ""}));
     },
     {"sign 'sign' under tile"}},
    {"a filled box beside the caption",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Still inside the sign's box, at x 110 to 140, but left of its words: covering the box
         // alone is no fault.
         room.addChild(box(p, "tile", {110, 110, 30, 40, ""}));
     },
     {}},
    {"an opaque box over the whole caption hides it",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Reaches 10 beyond the sign on each side, so no part of the caption is left showing.
         room.addChild(box(p, "cover", {90, 90, 220, 80, ""}));
     },
     {}},
    {"a see-through cover over the whole caption dims it",
     [](plat::Platform& p, plat::DisplayObject& room) {
         room.addChild(box(p, "cover", {90, 90, 220, 80, ""}))->setAlpha(0.5);
     },
     {}},
    {"a see-through hot spot framing the caption",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // The outline runs 10 outside the sign, so no line crosses the words, though the press
         // area covers them all.
         pressable(*room.addChild(box(p, "spot", {90, 90, 220, 80, "", false, true})));
     },
     {}},
    {"a hot spot's outline through the caption",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // The left edge stands at x 200, the middle of the sign.
         pressable(*room.addChild(box(p, "spot", {200, 90, 120, 80, "", false, true})));
     },
     {"sign 'sign' under spot"}},
    {"a hot spot's own caption over it",
     [](plat::Platform& p, plat::DisplayObject& room) {
         pressable(*room.addChild(box(p, "spot", {90, 90, 220, 80, "look closer", false, true})));
     },
     {"sign 'sign' under spot"}},
    {"an unseen clip taking presses over part of it",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Nothing is drawn here, so the fault comes from the press area over the right half
         // alone.
         pressable(*room.addChild(box(p, "spot", {200, 90, 120, 80, "", false, false})));
     },
     {"sign 'sign' under spot"}},
    {"a box inside the captioned clip, over its caption",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Placed in the sign's own coordinates: (90, 25) is (190, 125) on the stage. The fault
         // names it by its path.
         room.child("sign")->addChild(box(p, "take", {90, 25, 20, 30, ""}));
     },
     {"sign 'sign' under sign.take"}},
    {"a clip drawn before the caption",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Index 0 puts it below the sign; on top, its x 150 to 250 would cross the words.
         room.addChildAt(box(p, "under", {150, 110, 100, 40, ""}), 0);
     },
     {}},
    {"a caption wider than its box",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // Stands clear of the sign, so only its own 60 wide box can be at fault.
         room.addChild(box(p, "label", {400, 100, 60, 20, "a long caption"}));
     },
     {"label 'a long caption' past its box"}},
    {"a caption against its outline",
     [](plat::Platform& p, plat::DisplayObject& room) {
         room.addChild(box(p, "label", {400, 100, 140, 60, "5: chest of drawers", true, true}));
     },
     {"label '5: chest of drawers' past its box"}},
    {"a text field taller than its box",
     [](plat::Platform& p, plat::DisplayObject& room) {
         auto t = std::make_shared<plat::TextField>(p);
         t->setName("count");
         t->setText("12");
         t->setSize(40, 10);
         t->setPosition(400, 300);
         room.addChild(t);
     },
     {"count '12' past its box"}},
    {"a text off the screen",
     [](plat::Platform& p, plat::DisplayObject& room) {
         // The same box and caption as the too wide label above; only the position differs.
         room.addChild(box(p, "parked", {2000, 100, 60, 20, "a long caption"}));
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadableCase, ::testing::ValuesIn(kCases), testsupport::ByWhat());

}  // namespace
