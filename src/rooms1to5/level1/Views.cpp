// The views of level 1: what each view wires and restores from the flags when it is entered,
// the hot spots of the main view, the back button and the end.
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::numberAfter;
using plat::numbered;

using plat::EventType;

void level1::viewScript(int frame) {
    if (frame == 1) return mainView();
    if (frame == 17) return endView();
    closeView(frame);
}

void level1::mainView() {
    changeFrame("s1");
    startGame();
    hook(find("bck_btn"), EventType::Press, "backfun", &level1::backfun);
    hook(find("next_inv"), EventType::Press, "movenext_inv", &level1::movenext_inv);
    hook(find("prev_inv"), EventType::Press, "moveprev_inv", &level1::moveprev_inv);
    hook(find("home1_mc"), EventType::Press, "hom_fun", &level1::hom_fun);
    hook(find("homepanel_mc.homeClose_mc"), EventType::Press, "homeClosefun", &level1::homeClosefun);
    if (auto* p = find("pause1_mc")) p->setHandCursor(true);  // the pause button does nothing
    for (int n = 1; n <= 15; ++n) hook(find(numbered("hit", n)), EventType::Press, "hitfun", &level1::hitfun);
    offer(find("thing10"), 10);

    // The far pictures show what was changed in the close views.
    if (clock) go("clock_mc", 2);
    if (color1) go("lg1_mc", 2);
    if (mirror1) go("draw_mc", 2);
    if (cloth) go("mat_mc", 2);
    if (dr) go("dr_mc.draw1_mc", 2);
    if (toy) go("dr_mc.dr1_mc", 4);
    if (th[10]) hide("thing10");
    if (coat) go("coat_mc", 3);
    if (puzx) go("clock1_mc", 3);
    if (xylo) go("xylo_mc", 4);
    if (mega) go("megazine_mc", 2);
    if (pillow) go("pillow_mc", 2);
    if (last1) go("megazine_mc", 4);
    if (th[11]) hide("umb_mc");
    if (th[5]) hide("bgu.thing5");
    if (th[4]) hide("sobj4_mc");
    if (th[14]) hide("sobj14_mc");
}

void level1::startGame() {
    hide("homepanel_mc");
    hide("panelStop_mc");
    hide("stopAction_mc");
    auto* s = shell();
    if (s && s->ophide()) s->ophide()->setVisible(false);
    if (!gamestart) {
        if (s) s->startClock(1);
        prepareStrip();
        gamestart = true;
    }
}

void level1::closeView(int frame) {
    changeFrame(numbered("s", frame));
    backArray.push_back("s1");
    switch (frame) {
        case 2:  // the clock
            hook(find("clock_mc"), EventType::Press, "clockfun", &level1::clockfun);
            if (clock) go("clock_mc", 2);
            if (th[11]) hide("umb_mc");
            break;
        case 3:  // the lamp
            hook(find("lg1_mc.lg2_mc.light3_mc"), EventType::Press, "lightfun", &level1::lightfun);
            if (color1) go("lg1_mc", 2);
            break;
        case 4:  // the colour dials wire themselves
            if (puzx) go("clock1_mc", 3);
            break;
        case 5:  // the xylophone
            hook(find("hitstobj6"), EventType::Click, "hitobject", &level1::hitobject);
            if (xylo) go("xylo_mc", 4);
            break;
        case 6: offer(find("thing4"), 4); break;
        case 7: offer(find("pbox.thing5"), 5); break;
        case 8:  // the coat
            hook(find("hitstobj7"), EventType::Click, "hitobject", &level1::hitobject);
            if (coat) go("coat_mc", 3);
            break;
        case 9:  // the drawer
            hook(find("draw_mc"), EventType::Press, "drawfun", &level1::drawfun);
            if (mirror1) go("draw_mc", 2);
            break;
        case 10:  // the mat
            hook(find("mat_mc"), EventType::Press, "matfun", &level1::matfun);
            if (cloth) go("mat_mc", 2);
            break;
        case 11:  // the cabinet
            hook(find("dr_mc.draw1_mc"), EventType::Press, "draw1fun", &level1::draw1fun);
            offer(find("thing11"), 11);
            if (dr) go("dr_mc.draw1_mc", 2);
            if (toy) go("dr_mc.dr1_mc", 4);
            break;
        case 12:  // the pillow
            hook(find("pillow_mc"), EventType::Press, "pillow1fun", &level1::pillow1fun);
            if (pillow) go("pillow_mc", 2);
            break;
        case 13:  // the toy box
            hook(find("hitstobj1"), EventType::Click, "hitobject", &level1::hitobject);
            if (toy) go("lock_mc", 4);
            break;
        case 14: offer(find("thing14"), 14); break;
        case 15: restoreMagazine(); break;
        case 16:  // the exit door
            hook(find("hitstobj8"), EventType::Click, "hitobject", &level1::hitobject);
            break;
        default: break;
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
    auto* s = shell();
    if (!s) return;
    if (s->options()) s->options()->setVisible(false);
    // The store is written before the score is worked out: the shell relies on this order.
    s->incFunc();
    s->scoreFunc(1);
    platform().clock.after(scope(), 400, [this] { twk(); });
}

void level1::twk() {
    auto* s = shell();
    if (auto* r = s ? s->room<level1>() : nullptr) r->tweeningFunc1();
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
    if (backArray.empty()) return;
    std::string to = backArray.back();
    backArray.pop_back();
    gotoAndStop(to);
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
