// The machinery of level 10: the room start, the back stack, the main hot spots, the strip with
// its pick-up and selection, the five use handlers and the end function.
#include "rooms6to10/level10/level10.h"

#include "shell/Mainclass.h"

namespace rooms6to10 {

using plat::EventType;
using plat::numberAfter;
using plat::numbered;

namespace {

// The strip never leaves its first page here, so both arrows keep this look from the room start on.
constexpr double kOffAlpha = 0.58;
// The arrow rules of levels 6 to 9, but checkout offers the next page by slot 6, not slot 5.
const roomkit::StripRules kStrip10{
    .slots = 30, .lastPage = 4, .offAlpha = kOffAlpha, .offerSlot = 6, .prevOnPage0 = false, .arrows = kArrows69};
constexpr int kPageMs = 500;  // from the clock's last stop to the level-complete page

}  // namespace

level10::level10(plat::Platform& platform)
    : roomkit::Room(platform),
      strip(*this, {"inventorybox1", "next_inv", "prev_inv", "nexthit", "prevhit"}, kItems, kStrip10) {
    // One script per view: 1 "bg1", k + 1 "zk".
    for (int f = 1; f <= 16; ++f) addFrameScript(f, [this, f] { viewScript(f); });
}

level10::~level10() = default;

// --- views, back button, start, end

void level10::currentbg(const std::string& label) {
    if (auto* btn = find("backbtn")) btn->setVisible(label != "bg1");
}

void level10::showView(const std::string& label) {
    if (frameOf(label) != 0) gotoAndStop(label);
}

void level10::link(plat::DisplayObject* o, const std::string& to) {
    if (!o) return;
    o->setHandCursor(true);
    o->on(EventType::Press, "link", handler([this, to](plat::Event&) { showView(to); }));
}

void level10::backfun(plat::Event&) {
    if (auto to = back.pop()) showView(*to);
}

void level10::bg1hitfun(plat::Event& e) {
    int n = numberAfter(e.currentTarget->name(), "hit").value_or(0);
    // A name without a number gives 0 and fails the range test; "hit3" shows "z8".
    if (n >= 1 && n <= kHotSpots) showView(bg1array[static_cast<std::size_t>(n)]);
}

void level10::movenext_inv(plat::Event&) { strip.movenext_inv(); }
void level10::moveprev_inv(plat::Event&) { strip.moveprev_inv(); }

void level10::startfun() {
    if (ini) return;
    strip.nextArrow(false);
    strip.prevArrow(false);
    auto* s = shell();
    setOphide(false);
    if (s) s->startClock(10);
    hide("stop_panel");
    strip.cacheHomes();
    ini = true;
    for (int k = 1; k <= kItems; ++k) hook(icon(k), EventType::Press, "selectfun", &level10::selectfun);
}

void level10::hjk() {
    if (auto* r = roomkit::currentRoom<level10>(platform())) r->tweeningFunc10();
}

void level10::tweeningFunc10() {
    auto* s = shell();
    if (!s) return;
    s->stopClock(10);
    laterWhileRoom(kPageMs, [&p = platform()] {
        if (auto* sh = shell::shellOf(p)) sh->showPage("escapepage");
    });
}

// --- strip

void level10::offer(plat::DisplayObject* pickClip, int n) {
    if (!pickClip) return;
    hook(pickClip, EventType::Press, "addfunction", &level10::addfunction);
    // Views call this on every entry, so the picked flag is what keeps a taken item from
    // reappearing.
    if (temp[n]) pickClip->setVisible(false);
}

void level10::addfunction(plat::Event& e) {
    auto* pick = e.currentTarget;
    int n = numberAfter(pick->name(), "stobj").value_or(0);
    // Drops a press on a clip whose name carries no number that temp holds, before temp[n] is
    // written.
    if (!temp.holds(n)) return;
    pick->setVisible(false);
    temp[n] = true;
    strip.addstore(n);
    strip.move_inv();
    // Tested after every pick-up, not just that of item 2: temp[2] stays set, so tra1 is what
    // stops repeats.
    if (temp[2] && !tra1) bucketLock();
}

void level10::fillnull() { strip.clearGlows(); }

void level10::selectfun(plat::Event& e) {
    auto* clip = e.currentTarget;
    int n = numberAfter(clip->name(), "obj").value_or(0);
    roomkit::Strip::Icon* held = strip.iconAt(n);
    if (!held) return;
    dummy = 0;
    fillnull();
    strip.glow(n);
    dummy = n;
    held->id = n;
}

void level10::removeItem(int n) { strip.remove({n}); }

// --- use handlers: the held item stays held, matching or not; only its glow goes

void level10::useOn(int item, int guard, bool gate, void (level10::*effect)()) {
    const roomkit::Strip::Icon* held = strip.iconAt(dummy);
    if (!held) return;
    if (held->id == item && !b[guard] && gate) {
        b[guard] = true;
        (this->*effect)();
        removeItem(item);
    }
    fillnull();
}

void level10::lockerHitfn(plat::Event&) { useOn(5, 1, true, &level10::openLocker); }
void level10::cubHitfn(plat::Event&) { useOn(4, 2, true, &level10::openCupboard); }
void level10::handle_hitfn(plat::Event&) { useOn(1, 3, true, &level10::turnHandle); }
void level10::inkeyHitfn(plat::Event&) { useOn(2, 4, true, &level10::unlockCompartment); }
// a[7] is read at the moment of the press: before the dial lock is solved, item 3 does nothing
// here and is kept.
void level10::doorHit1fn(plat::Event&) { useOn(3, 5, a[7], &level10::openDoor); }

// Like the other effects below, this only moves clips and sets none of the a flags; the views
// restore from those flags on the next entry.
void level10::openLocker() { go("locker_mc", 2); }

void level10::openCupboard() {
    hide("cubHit");
    go("cuboard1_mc", 2);
}

void level10::turnHandle() { go("cuboard1_mc", 4); }

void level10::unlockCompartment() {
    // Takes away the way back while this view stays up; currentbg shows the button again on entry
    // to the next close-up.
    hide("backbtn");
    go("cub_mc", 2);
}

void level10::openDoor() {
    hide("backbtn");
    go("door_mc", 2);
    if (auto* s = shell()) s->interAdFun();
}

}  // namespace rooms6to10
