#pragma once

// What the inventory strips of levels 1 to 5 share: the records of a slot and of an icon, the
// selection glow, the park point of the slots before the page shown, and the few moves that
// every strip makes on its slot and icon clips.

#include "platform/Family.h"
#include "platform/display/DisplayObject.h"

namespace rooms1to5 {

struct StripSlot {
    int free = 0;      // 1 while an item is in it
    int objectId = 0;  // the item in it, 0 for none
};

struct StripIcon {
    int id = 0;     // item number
    int refid = 0;  // slot that holds it
};

// Slots before the page shown wait here, out of view (strip coordinates).
inline constexpr double kParkX = 0.45, kParkY = -428.6;

// The selection glow `glowVarh`: white, fully opaque, blur 7 and 7, strength 7, quality 7.
inline const plat::Glow glowVarh{0xFFFFFF, 7, 7, 7, 7, 7};

// True while item n sits in the slot its icon names.
template <int Slots, int Items>
bool inStrip(const plat::Family<StripSlot, Slots>& slot, const plat::Family<StripIcon, Items>& icon, int n) {
    if (!icon.holds(n)) return false;
    int k = icon[n].refid;
    return slot.holds(k) && slot[k].free == 1 && slot[k].objectId == n;
}

// An arrow is enabled at alpha 1 with its blocker hidden, disabled at alpha 0.58 with its
// blocker shown over it.
void arrowLook(plat::DisplayObject* arrow, plat::DisplayObject* blocker, bool enabled);

// Moves the strip's slot clip `pos`k to (x, y), and the icon of `item` (0: none) with it.
void slotTo(plat::DisplayObject& strip, int k, int item, double x, double y);

// Takes the glow off the icons `obj`1..`obj`count and the slots `pos`1..`pos`count.
void clearGlows(plat::DisplayObject& strip, int count);

}  // namespace rooms1to5
