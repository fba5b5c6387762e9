// The views of level 1: what each view wires and restores from the flags when it is entered,
// the hot spots of the main view, the back button and the end.
#include "roomkit/ViewTable.h"
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::numberAfter;
using plat::numbered;

using plat::EventType;

const std::vector<roomkit::ViewRow<level1>>& level1::views() {
    using L = level1;
    using Restore = roomkit::ViewRestore<L>;
    constexpr auto Press = EventType::Press;
    constexpr auto Click = EventType::Click;
    static const std::vector<roomkit::ViewRow<L>> table = {
        {1,
         {{"bck_btn", Press, "backfun", &L::backfun},
          {"next_inv", Press, "movenext_inv", &L::movenext_inv},
          {"prev_inv", Press, "moveprev_inv", &L::moveprev_inv},
          {"home1_mc", Press, "hom_fun", &L::hom_fun},
          {"homepanel_mc.homeClose_mc", Press, "homeClosefun", &L::homeClosefun}},
         {{"thing10", 10}},
         // The far pictures show what was changed in the close views.
         {Restore{.flag = &L::clock, .path = "clock_mc", .frame = 2},
          Restore{.flag = &L::color1, .path = "lg1_mc", .frame = 2},
          Restore{.flag = &L::mirror1, .path = "draw_mc", .frame = 2},
          Restore{.flag = &L::cloth, .path = "mat_mc", .frame = 2},
          Restore{.flag = &L::dr, .path = "dr_mc.draw1_mc", .frame = 2},
          Restore{.flag = &L::toy, .path = "dr_mc.dr1_mc", .frame = 4}, Restore{.picked = 10, .path = "thing10"},
          Restore{.flag = &L::coat, .path = "coat_mc", .frame = 3},
          Restore{.flag = &L::puzx, .path = "clock1_mc", .frame = 3},
          Restore{.flag = &L::xylo, .path = "xylo_mc", .frame = 4},
          Restore{.flag = &L::mega, .path = "megazine_mc", .frame = 2},
          Restore{.flag = &L::pillow, .path = "pillow_mc", .frame = 2},
          Restore{.flag = &L::last1, .path = "megazine_mc", .frame = 4}, Restore{.picked = 11, .path = "umb_mc"},
          Restore{.picked = 5, .path = "bgu.thing5"}, Restore{.picked = 4, .path = "sobj4_mc"},
          Restore{.picked = 14, .path = "sobj14_mc"}},
         &L::hookMainSpots},
        {2,  // the clock
         {{"clock_mc", Press, "clockfun", &L::clockfun}},
         {},
         {Restore{.flag = &L::clock, .path = "clock_mc", .frame = 2}, Restore{.picked = 11, .path = "umb_mc"}}},
        {3,  // the lamp
         {{"lg1_mc.lg2_mc.light3_mc", Press, "lightfun", &L::lightfun}},
         {},
         {Restore{.flag = &L::color1, .path = "lg1_mc", .frame = 2}}},
        {4, {}, {}, {Restore{.flag = &L::puzx, .path = "clock1_mc", .frame = 3}}},  // the colour dials wire themselves
        {5,                                                                         // the xylophone
         {{"hitstobj6", Click, "hitobject", &L::hitobject}},
         {},
         {Restore{.flag = &L::xylo, .path = "xylo_mc", .frame = 4}}},
        {6, {}, {{"thing4", 4}}, {}},
        {7, {}, {{"pbox.thing5", 5}}, {}},
        {8,  // the coat
         {{"hitstobj7", Click, "hitobject", &L::hitobject}},
         {},
         {Restore{.flag = &L::coat, .path = "coat_mc", .frame = 3}}},
        {9,  // the drawer
         {{"draw_mc", Press, "drawfun", &L::drawfun}},
         {},
         {Restore{.flag = &L::mirror1, .path = "draw_mc", .frame = 2}}},
        {10,  // the mat
         {{"mat_mc", Press, "matfun", &L::matfun}},
         {},
         {Restore{.flag = &L::cloth, .path = "mat_mc", .frame = 2}}},
        {11,  // the cabinet
         {{"dr_mc.draw1_mc", Press, "draw1fun", &L::draw1fun}},
         {{"thing11", 11}},
         {Restore{.flag = &L::dr, .path = "dr_mc.draw1_mc", .frame = 2},
          Restore{.flag = &L::toy, .path = "dr_mc.dr1_mc", .frame = 4}}},
        {12,  // the pillow
         {{"pillow_mc", Press, "pillow1fun", &L::pillow1fun}},
         {},
         {Restore{.flag = &L::pillow, .path = "pillow_mc", .frame = 2}}},
        {13,  // the toy box
         {{"hitstobj1", Click, "hitobject", &L::hitobject}},
         {},
         {Restore{.flag = &L::toy, .path = "lock_mc", .frame = 4}}},
        {14, {}, {{"thing14", 14}}, {}},
        {15, {}, {}, {}, &L::restoreMagazine},
        {16, {{"hitstobj8", Click, "hitobject", &L::hitobject}}, {}, {}},  // the exit door
    };
    return table;
}

void level1::viewScript(int frame) {
    if (frame == 17) return endView();
    changeFrame(numbered("s", frame));
    if (frame == 1)
        startGame();
    else
        back.push("s1");
    if (const auto* row = roomkit::viewRow(views(), frame)) roomkit::enterView(*this, *row);
}

void level1::hookMainSpots() {
    if (auto* p = find("pause1_mc")) p->setHandCursor(true);  // the pause button does nothing
    for (int n = 1; n <= 15; ++n) hook(find(numbered("hit", n)), EventType::Press, "hitfun", &level1::hitfun);
}

void level1::startGame() {
    hide("homepanel_mc");
    hide("panelStop_mc");
    hide("stopAction_mc");
    setOphide(false);
    if (!gamestart) {
        if (auto* s = shell()) s->startClock(1);
        prepareStrip();
        gamestart = true;
    }
}

// The magazine takes its opening press only while it is closed; once its symbols are all placed
// and the map has shown its secret (c5), the next visit finishes it.
void level1::restoreMagazine() {
    auto* m = find("megazine_mc");
    if (!m) return;
    hook(m, EventType::Press, "megafun", &level1::megafun);
    if (mega) {
        go("megazine_mc", 2);
        m->off(EventType::Press, "megafun");
    }
    if (last1) {
        go("megazine_mc", 4);
        m->off(EventType::Press, "megafun");
    }
    if (use[7] && use[8] && use[9] && use[10] && c5) {
        go("megazine_mc", 4);
        m->off(EventType::Press, "megafun");
    }
}

void level1::endView() {
    if (!completeLevel(1)) return;
    laterWhileRoom(400, [this] { twk(); });
}

void level1::twk() {
    if (auto* r = roomkit::currentRoom<level1>(platform())) r->tweeningFunc1();
}

void level1::tweeningFunc1() {
    if (auto* s = shell()) s->showPage("escapepage");
}

void level1::hitfun(plat::Event& e) {
    int n = numberAfter(e.currentTarget->name(), "hit").value_or(0);
    if (n >= 1 && n <= 15) gotoAndStop(numbered("s", n + 1));
}

void level1::changeFrame(const std::string& label) {
    if (auto* b = find("bck_btn")) b->setVisible(label != "s1");
}

void level1::backfun(plat::Event&) {
    if (auto to = back.pop()) gotoAndStop(*to);
}

void level1::backfuns() { hide("bck_btn"); }

void level1::backfuns1() { show("bck_btn"); }

// The opening presses: the prop's frame 2 sets its flag and offers its item; the handler stays,
// and a later press finds the prop open already.
void level1::openProp(std::string_view path) { go(path, 2); }
void level1::clockfun(plat::Event&) { openProp("clock_mc"); }
void level1::lightfun(plat::Event&) { openProp("lg1_mc"); }
void level1::drawfun(plat::Event&) { openProp("draw_mc"); }
void level1::matfun(plat::Event&) { openProp("mat_mc"); }
void level1::draw1fun(plat::Event&) { openProp("dr_mc.draw1_mc"); }
void level1::pillow1fun(plat::Event&) { openProp("pillow_mc"); }

// Unhooked at the first press, so that presses on the open magazine's targets never close it.
void level1::megafun(plat::Event&) {
    openProp("megazine_mc");
    if (auto* m = find("megazine_mc")) m->off(EventType::Press, "megafun");
}

void level1::hom_fun(plat::Event&) {
    show("homepanel_mc");
    show("stopAction_mc");
}

// The home panel's one way out; without it the panel would cover the main view for good.
void level1::homeClosefun(plat::Event&) {
    hide("homepanel_mc");
    hide("stopAction_mc");
}

}  // namespace rooms1to5
