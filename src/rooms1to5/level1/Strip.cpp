// The strip `storagedevice`: 30 slots, 18 item icons, five slots in view. Pick-up into the first
// free slot, selection with the glow, removal with the gap closed, and paging by five.
#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::numberAfter;
using plat::numbered;
using roomkit::ArrowRule;
using S = roomkit::Strip;
using enum roomkit::At;
using enum roomkit::Look;

namespace {

// The next arrow follows slot 6 alone; `hh1` is set by the step to page 1 and cleared by the
// step back to page 0.
constexpr ArrowRule kArrows1[] = {
    // A pick-up offers the next page only while the strip has not left page 0.
    {.at = Taken, .used = 6, .unless = &S::hh1, .next = On},
    {.at = PassStart, .empty = 6, .next = Off},
    // A move that leaves slot 6 used enables the arrow on any page, so pages past the last item
    // can be shown, up to page 5.
    {.at = Moved, .used = 6, .next = On},
    {.at = Next, .page = 1, .raise = &S::hh1, .next = Off, .prev = On},
    {.at = Next, .page = 2, .next = Off, .prev = On},
    // Steps to pages 3 to 5 and back from them change no arrow.
    {.at = Prev, .page = 1, .drop = &S::hh1, .next = On, .prev = Off},
    {.at = Prev, .empty = 6, .page = 1, .next = Off},
    {.at = Prev, .page = 2, .next = On, .prev = On},
};

}  // namespace

const roomkit::StripRules kStrip1{
    .slots = level1::kSlots, .lastPage = 5, .offAlpha = 0.58, .offerSlot = 6, .prevOnPage0 = false, .arrows = kArrows1};

void level1::prepareStrip() {
    strip.nextArrow(false);
    strip.prevArrow(false);
    dummy.reset();
    strip.cacheHomes();
    auto* s = strip.stripClip();
    if (!s) return;
    for (int n = 1; n <= kItems; ++n)
        hook(s->child(numbered("obj", n)), plat::EventType::Press, "selectfun", &level1::selectfun);
}

void level1::addstoragefunction(plat::Event& e) {
    auto* pick = e.currentTarget;
    pick->setVisible(false);
    int n = numberAfter(pick->name(), "thing").value_or(0);
    th[n] = true;
    auto carrier = std::dynamic_pointer_cast<ItemCarrier>(platform().createByName(numbered("sobj", n)));
    if (!carrier) return;  // no item of that number
    // The carrier gets its parent before addstorage, which converts the slot's position into that
    // parent's coordinates.
    if (auto* s = shell()) s->addChild(carrier);
    addstorage(carrier, n);
}

void level1::addstorage(std::shared_ptr<ItemCarrier> carrier, int n) {
    strip.space = strip.getspace();
    if (strip.space > kSlots) return;
    carrier->refid = strip.space;
    carrier->id = n;
    auto* p = strip.slotClip(strip.space);
    plat::Point at = strip.stripClip()->localToGlobal({p->x(), p->y()});
    if (auto* parent = carrier->parent()) at = parent->globalToLocal(at);
    carrier->setPosition(at.x, at.y);
    placeobj(*carrier);
}

void level1::placeobj(ItemCarrier& carrier) {
    carrier.setX(-300);
    strip.pobj(carrier.id, carrier.refid);
}

void level1::selectfun(plat::Event& e) {
    fillnull();
    dummy.reset();
    auto* o = e.currentTarget;
    int n = numberAfter(o->name(), "obj").value_or(0);
    if (!strip.iconAt(n)) return;
    strip.glow(n);
    auto carrier = std::dynamic_pointer_cast<ItemCarrier>(platform().createByName(numbered("sobj", n)));
    if (carrier) carrier->id = n;
    dummy = carrier;
    if (panelOf(n) != 0 && !panelvar1) openPanel(n);
}

void level1::fillnull() { strip.clearGlows(); }

void level1::stobjfixed(bool matched) {
    dummy.reset();
    fix = matched;
}

void level1::removeItem(int n) {
    if (strip.holds(n)) strip.remove({n});
}

void level1::movenext_inv(plat::Event&) { strip.movenext_inv(); }

void level1::moveprev_inv(plat::Event&) { strip.moveprev_inv(); }

}  // namespace rooms1to5
