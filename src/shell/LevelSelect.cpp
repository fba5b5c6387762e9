#include "shell/Arm.h"
#include "shell/LevelDownload.h"
#include "shell/Mainclass.h"
#include "shell/Names.h"

namespace shell {

namespace {
constexpr int kLastStripPage = 12;
constexpr double kPageWidth = 1000;
// Page p stands at -9050 + 1000 * (9 - p); the play button always opens page 9.
constexpr int kHomePage = 9;
constexpr double kHomeX = -9050;
}  // namespace

void Mainclass::playfun() {
    lev = 19;
    showPage("levelpage");
}

void Mainclass::levelPage() {
    hide("stopPanel");
    stop();
    enterPage();
    arm(child("more_btn"), plat::EventType::Click, "decorefun", *this, &Mainclass::decorefun);
    if (lev == 19) cc = kHomePage;
    auto* strip = child("coml") ? child("coml")->child("comlevel") : nullptr;
    if (strip) strip->setX(cc == kHomePage ? kHomeX : aa);
    showIf(child("nextlevel"), cc != 0);
    showIf(child("prevlevel"), cc != kLastStripPage);
    bigf();
    if (!strip) return;
    for (int n = 1; n <= 24; ++n) {
        auto* b = dynamic_cast<plat::Timeline*>(strip->child("levl" + std::to_string(n)));
        if (!b) continue;
        b->gotoAndStop(2);
        b->setHandCursor(true);
        b->on(plat::EventType::Press, "levelSelected", [this](plat::Event& e) {
            if (auto level = levelAfter(e.currentTarget->name(), "levl")) levelSelected(*level);
        });
    }
}

void Mainclass::bigf() {
    arm(child("nextlevel"), plat::EventType::Press, "nextfunction", *this, &Mainclass::nextfunction);
    arm(child("prevlevel"), plat::EventType::Press, "prevlevelfun", *this, &Mainclass::prevlevelfun);
}

// One slide of the strip by a page: -1 towards page 0, +1 towards page 12. Both arrows stay
// dead until the slide has ended, so every slide runs from one page position to the next.
void Mainclass::slideStrip(int step) {
    auto* next = child("nextlevel");
    auto* prev = child("prevlevel");
    if (next) next->off(plat::EventType::Press, "nextfunction");
    if (prev) prev->off(plat::EventType::Press, "prevlevelfun");
    auto* strip = child("coml") ? child("coml")->child("comlevel") : nullptr;
    bool can = step < 0 ? (cc >= 1 && cc <= kLastStripPage) : (cc >= 0 && cc <= kLastStripPage - 1);
    if (can && strip) {
        cc += step;
        aa = strip->x() - step * kPageWidth;
        platform().tweens.to(strip->self(), plat::Prop::X, aa, 1.0, plat::Ease::QuadOut, [this] { bigf(); });
    }
    if (step < 0) {
        if (cc == 0)
            showIf(next, false);
        else
            showIf(prev, true);
    } else {
        if (cc == kLastStripPage)
            showIf(prev, false);
        else
            showIf(next, true);
    }
}

void Mainclass::nextfunction() { slideStrip(-1); }
void Mainclass::prevlevelfun() { slideStrip(+1); }

void Mainclass::levelSelected(int level) {
    lev = level;
    showPage("addlevel");
}

void Mainclass::gamePage() {
    hide("stopPanel");
    stop();
    enterPage();
    panelPaused_ = false;
    uint64_t visit = ++gameVisit_;
    // The room is made on a later turn, once this page's objects all exist; a visit that has
    // already ended by then (the player left within the same moment) makes nothing.
    platform().clock.after(scope_, 0, [this, visit] {
        if (visit == gameVisit_) startFunc();
    });
    if (auto* o = child("options")) {
        o->setHandCursor(true);
        arm(o, plat::EventType::Click, "optionsFunc", *this, &Mainclass::optionsFunc);
    }
}

void Mainclass::startFunc() {
    hide("ophide");
    hide("stopPanel");
    if (lev > 10) {
        download_->start(lev);
        return;
    }
    hide("loader_mc");
    auto* cont = cont_mc();
    if (!cont) return;
    std::string name = "level" + std::to_string(lev);
    auto room = platform().createByName(name);
    if (!room) {
        platform().log.trace("startFunc: no room class " + name);
        return;
    }
    bgClip = room;
    cont->addChild(room);
}

}  // namespace shell
