#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/Family.h"
#include "platform/display/DisplayObject.h"

namespace rooms6to10 {

// The names a room gives its strip and page arrows.
struct StripNames {
    std::string_view strip = "invent";
    std::string_view next = "next_inv";
    std::string_view prev = "prev_inv";
    std::string_view nextHit = "next_hit";
    std::string_view prevHit = "prev_hit";
};

// What a room changes of the strip's rules.
struct StripRules {
    double offAlpha = 0.5;  // the look of a disabled arrow, where no rule names its own
    int offerSlot = 5;      // the slot whose item makes checkout offer the next page
};

// The inventory strip: 30 slots ("pos" + k), item icons ("obj" + N), five slots in view;
// pick-up into the first empty slot, gap closing after every pick-up and removal, paging by
// five with the next-page state. The clips are the room's lasting children, found by name.
class Strip {
public:
    static constexpr int kSlots = 30;
    struct Slot {
        int free = 0;   // 1 while used
        int objId = 0;  // the item in it, 0 when empty
    };
    struct Icon {
        int id = 0;     // item number
        int refid = 0;  // the slot it stands in; kept after the item leaves
    };

    Strip(plat::DisplayObject& room, StripNames names, int items, StripRules rules = {});

    int items() const { return items_; }
    // Slot k and icon n, or null for a number outside the strip.
    Slot* slotAt(int k) { return slot_.holds(k) ? &slot_[k] : nullptr; }
    const Slot* slotAt(int k) const { return slot_.holds(k) ? &slot_[k] : nullptr; }
    Icon* iconAt(int n) { return n >= 1 && n <= items_ ? &icon_[n] : nullptr; }
    const Icon* iconAt(int n) const { return n >= 1 && n <= items_ ? &icon_[n] : nullptr; }
    plat::DisplayObject* stripClip() const;
    plat::DisplayObject* iconClip(int n) const;
    plat::DisplayObject* slotClip(int k) const;
    // True while item n stands in the slot its icon names.
    bool holds(int n) const;

    // The room start's part: every slot's home cached, every slot empty.
    void cacheHomes();
    // Stores item n's icon in the first empty slot.
    void addstore(int n);
    int getspace();
    void pobj(int n);
    void move_inv();
    void checkout();
    void movenext_inv();
    void moveprev_inv();
    // Hides each item's icon and frees the slot that still holds it, then one gap closing.
    void remove(const std::vector<int>& items);

    int space = 0;
    int scount1 = 0, scount2 = 0, scount3 = 0;
    bool inVar1 = false, inVar2 = false, inVar3 = false;

private:
    bool used(int k) const { return slot_[k].free == 1; }  // false outside 1..30
    void nextArrow(bool enabled) { nextArrow(enabled, rules_.offAlpha); }
    void nextArrow(bool enabled, double disabledAlpha);
    void prevArrow(bool enabled);
    void slotTo(int k, double x, double y);
    void home(int k, int at);

    plat::DisplayObject& room_;
    StripNames names_;
    StripRules rules_;
    int items_;
    plat::Family<Slot, kSlots> slot_;
    std::vector<Icon> icon_;  // obj1..objK at 1..K
    plat::Family<double, kSlots> xpos_, ypos_;
};

}  // namespace rooms6to10
