/*
 * Keeps the inventory's slot and icon records in step with the clips that draw them. Pick-ups fill
 * the first empty slot, removals open gaps that move_inv works to the right, and page steps move
 * slot clips together with their icons. At fixed points apply() runs the arrow rules, which read
 * and write the same flags and page index, so the order of calls decides how the arrows look.
 * cacheHomes must run before paging, while the slot clips still stand at their homes.
 */
#include "roomkit/Strip.h"

#include <algorithm>
#include <string>

#include "platform/display/Names.h"

namespace roomkit {

using plat::numbered;

namespace {

constexpr int kPerPage = 5;

}  // namespace

Strip::Strip(plat::DisplayObject& room, StripNames names, int items, const StripRules& rules)
    : room_(room), names_(names), rules_(rules), items_(items), icon_(static_cast<std::size_t>(items) + 1) {}

plat::DisplayObject* Strip::stripClip() const { return room_.child(std::string(names_.strip)); }

plat::DisplayObject* Strip::iconClip(int n) const {
    auto* s = stripClip();
    return s && n >= 1 && n <= items_ ? s->child(numbered("obj", n)) : nullptr;
}

plat::DisplayObject* Strip::slotClip(int k) const {
    auto* s = stripClip();
    return s && k >= 1 && k <= slots() ? s->child(numbered("pos", k)) : nullptr;
}

// An icon keeps its refid after its item leaves, so the slot must also name n; otherwise a later
// item in that slot would pass for n.
bool Strip::holds(int n) const {
    const Icon* i = iconAt(n);
    return i && used(i->refid) && slot_[i->refid].objId == n;
}

void Strip::glow(int n) const {
    const Icon* i = iconAt(n);
    if (!i) return;
    if (auto* o = iconClip(n)) o->setGlow(glowVarh);
    if (auto* p = slotClip(i->refid)) p->setGlow(glowVarh);
}

void Strip::clearGlows() const {
    for (int n = 1; n <= items_; ++n) {
        if (auto* o = iconClip(n)) o->setGlow(std::nullopt);
        if (auto* p = slotClip(n)) p->setGlow(std::nullopt);
    }
}

void Strip::nextArrow(bool enabled, double disabledAlpha) {
    if (auto* a = room_.child(std::string(names_.next)))
        a->setAlpha(enabled ? 1 : disabledAlpha != 0 ? disabledAlpha : rules_.offAlpha);
    if (auto* b = room_.child(std::string(names_.nextHit))) b->setVisible(!enabled);
}

void Strip::prevArrow(bool enabled) {
    if (auto* a = room_.child(std::string(names_.prev))) a->setAlpha(enabled ? 1 : rules_.offAlpha);
    if (auto* b = room_.child(std::string(names_.prevHit))) b->setVisible(!enabled);
}

void Strip::apply(At at) {
    for (const ArrowRule& r : rules_.arrows) {
        if (r.at != at) continue;
        // kOfferSlot is swapped for the real slot number first, as used(-1) is false.
        if (r.used != 0 && !used(r.used == kOfferSlot ? rules_.offerSlot : r.used)) continue;
        if (r.empty != 0 && used(r.empty)) continue;
        if (r.page != kAnyPage && r.page != scount1) continue;
        if ((r.when && !(this->*r.when)) || (r.unless && this->*r.unless)) continue;
        if (r.raise) this->*r.raise = true;
        if (r.drop) this->*r.drop = false;
        if (r.next != Look::Keep) nextArrow(r.next == Look::On, r.offAlpha);
        if (r.prev != Look::Keep) prevArrow(r.prev == Look::On);
    }
}

void Strip::cacheHomes() {
    for (int k = 1; k <= slots(); ++k) {
        if (auto* p = slotClip(k)) {
            xpos[k] = p->x();
            ypos[k] = p->y();
        }
        slot_[k] = Slot{};
    }
}

void Strip::addstore(int n) {
    // The check comes before getspace, which marks its slot at once: the slot would otherwise stay
    // used with objId 0.
    if (!iconAt(n)) return;  // an item without an icon takes no slot
    space = getspace();
    pobj(n, space);
}

int Strip::getspace() {
    for (int k = 1; k <= slots(); ++k) {
        if (used(k)) {
            apply(At::Passed);
            continue;
        }
        // Marked before the Taken rules run: with slots 1 to 5 used, Passed runs five times, then
        // a Taken rule on slot 6 already finds it used.
        slot_[k].free = 1;
        apply(At::Taken);
        return k;
    }
    // A full strip of 30 gives 31, for which pobj finds no slot and stores nothing.
    return slots() + 1;
}

void Strip::pobj(int n, int k) {
    Icon* i = iconAt(n);
    Slot* s = slotAt(k);
    if (!i || !s) return;  // no slot past the last
    *i = Icon{n, k};
    s->objId = n;
    iconToSlot(n, k);
}

void Strip::iconToSlot(int n, int k) {
    auto* p = slotClip(k);
    if (auto* o = iconClip(n); o && p) o->setPosition(p->x(), p->y());
}

// One removal leaves one gap; each pass moves it one slot to the right, past the last item.
// Two gaps side by side stop it: the items behind them wait for a pick-up into the lower one.
void Strip::move_inv() {
    // With slots 1, 2, 4 and 5 used, the first pass moves slot 4's item to 3 and the second moves
    // slot 5's to 4. The remaining passes move nothing but still run their PassStart and PassEnd
    // rules.
    for (int pass = 0; pass < slots(); ++pass) {
        int f = 1;
        while (f <= slots() && used(f)) ++f;
        apply(At::PassStart);
        if (f < slots() && used(f + 1)) {
            if (int x = slot_[f + 1].objId; iconAt(x)) {
                slot_[f] = Slot{1, x};
                icon_[x].refid = f;
                iconToSlot(x, f);
                slot_[f + 1] = Slot{};
            }
            apply(At::Moved);
        }
        apply(At::PassEnd);
    }
}

void Strip::checkout() { apply(At::Checkout); }

void Strip::slotTo(int k, double x, double y) {
    auto* p = slotClip(k);
    if (!p) return;
    p->setPosition(x, y);
    if (int m = slot_[k].objId; m != 0)
        if (auto* o = iconClip(m)) o->setPosition(x, y);
}

void Strip::home(int k, int at) {
    if (xpos.holds(at)) slotTo(k, xpos[at], ypos[at]);
}

// From page 0, scount2 becomes 5: slots 1 to 5 are parked and slot 6 takes slot 1's home. On the
// last page the layout and the Next rules run again, without a checkout.
void Strip::movenext_inv() {
    if (scount1 < rules_.lastPage) {
        ++scount1;
        checkout();
    }
    apply(At::Next);
    scount2 = kPerPage * scount1;
    for (int k = 1; k <= slots(); ++k) {
        if (k <= scount2)
            slotTo(k, kParkX, kParkY);
        else
            home(k, k - scount2);
    }
}

void Strip::moveprev_inv() {
    if (scount1 == 0 && !rules_.prevOnPage0) return;
    checkout();
    // scount1 changes only at the end, so these rules still see the page being left. From page 2,
    // scount2 is 6 and scount3 is 5, which brings slot 6 to slot 1's home.
    apply(At::Prev);
    int to = std::max(scount1 - 1, 0);
    scount2 = kPerPage * to + 1;
    scount3 = kPerPage * to;
    // The slots before scount2 stay at the park point.
    for (int k = slots(); k >= scount2; --k) home(k, k - scount3);
    scount1 = to;
}

void Strip::remove(const std::vector<int>& items) {
    for (int n : items) {
        if (auto* o = iconClip(n)) o->setVisible(false);
        if (holds(n)) slot_[icon_[n].refid] = Slot{};
    }
    // Runs once, after every slot is freed: emptying slots 2 and 4 of five moves slot 3's item to
    // 2, then slot 5's item waits behind the double gap.
    move_inv();
}

}  // namespace roomkit
