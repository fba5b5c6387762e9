#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/Family.h"
#include "platform/display/DisplayObject.h"

namespace roomkit {

class Strip;

// The names a room gives its strip and its page arrows.
struct StripNames {
    std::string_view strip = "invent";
    std::string_view next = "next_inv";
    std::string_view prev = "prev_inv";
    std::string_view nextHit = "next_hit";
    std::string_view prevHit = "prev_hit";
};

// Where in the strip's steps the arrow rules are looked at.
enum class At {
    Passed,     // the slot finder passes a used slot
    Taken,      // the slot finder has taken a slot
    PassStart,  // a gap-closing pass, before its move
    Moved,      // a gap-closing pass found the slot after the gap used (after the move)
    PassEnd,    // a gap-closing pass, at its end
    Checkout,   // a page step, before the page's own rules
    Next,       // a next-page step, on the page it goes to
    Prev,       // a previous-page step, on the page it leaves
};

enum class Look { Keep, On, Off };

// The selection glow `glowVarh`: white, fully opaque, blur 7 and 7, strength 7, quality 7.
inline const plat::Glow glowVarh{0xFFFFFF, 7, 7, 7, 7, 7};

// Slots before the page shown wait here, out of sight (strip coordinates).
inline constexpr double kParkX = 0.45, kParkY = -428.6;

inline constexpr int kAnyPage = -1;
inline constexpr int kOfferSlot = -1;  // the slot of StripRules::offerSlot

// One arrow rule: when its slots, its page and its flags all say so, it writes its flag and
// gives the arrows their looks. A rule sees the state as the rules before it left it.
struct ArrowRule {
    At at;
    int used = 0;   // a slot that must be used (kOfferSlot: the family's), 0: none
    int empty = 0;  // a slot that must be empty, 0: none
    int page = kAnyPage;
    bool Strip::*when = nullptr;    // a flag that must be true
    bool Strip::*unless = nullptr;  // a flag that must be false
    bool Strip::*raise = nullptr;   // a flag set true
    bool Strip::*drop = nullptr;    // a flag set false
    Look next = Look::Keep;
    Look prev = Look::Keep;
    double offAlpha = 0;  // a disabled next arrow's alpha where the rule names its own
};

// One family's strip as constants.
struct StripRules {
    int slots = 30;
    int lastPage = 4;          // the next step goes no further
    double offAlpha = 0.5;     // a disabled arrow's alpha
    int offerSlot = 6;         // the slot of the rules that name kOfferSlot
    bool prevOnPage0 = false;  // the previous step runs on page 0 too
    std::span<const ArrowRule> arrows;
};

// The inventory strip: slots ("pos" + k), item icons ("obj" + N), five slots in view; pick-up
// into the first empty slot, gap closing, paging by five with the family's arrow rules. The
// clips are the room's lasting children, found by name.
class Strip {
public:
    static constexpr int kMaxSlots = 30;
    struct Slot {
        int free = 0;   // 1 while used (the game's own name): read it through used(k)
        int objId = 0;  // the item in it, 0 when empty (`objectId` in levels 1 to 5)
    };
    struct Icon {
        int id = 0;     // item number
        int refid = 0;  // the slot it stands in; kept after the item leaves
    };

    Strip(plat::DisplayObject& room, StripNames names, int items, const StripRules& rules);

    int slots() const { return rules_.slots; }
    int items() const { return items_; }
    // False outside the strip's slots.
    bool used(int k) const { return k >= 1 && k <= slots() && slot_[k].free == 1; }
    // Slot k and icon n, or null for a number outside the strip.
    Slot* slotAt(int k) { return k >= 1 && k <= slots() ? &slot_[k] : nullptr; }
    const Slot* slotAt(int k) const { return k >= 1 && k <= slots() ? &slot_[k] : nullptr; }
    Icon* iconAt(int n) { return n >= 1 && n <= items_ ? &icon_[n] : nullptr; }
    const Icon* iconAt(int n) const { return n >= 1 && n <= items_ ? &icon_[n] : nullptr; }
    plat::DisplayObject* stripClip() const;
    plat::DisplayObject* iconClip(int n) const;
    plat::DisplayObject* slotClip(int k) const;
    // True while item n stands in the slot its icon names.
    bool holds(int n) const;

    // Every slot's home cached, every slot empty.
    void cacheHomes();
    // Stores item n's icon in the first empty slot; nothing without an icon or a slot.
    void addstore(int n);
    // The first empty slot, now used; slots() + 1 when none is empty.
    int getspace();
    // Icon n into slot k, at the slot's position as it stands (the park point on a later page).
    void pobj(int n, int k);
    void move_inv();
    void checkout();
    void movenext_inv();
    void moveprev_inv();
    // Hides each item's icon and frees the slot that still holds it, then one gap closing.
    void remove(const std::vector<int>& items);
    // The selection glow on icon n and on the slot it names.
    void glow(int n) const;
    // No glow on the icons, nor on the slots 1 to items().
    void clearGlows() const;
    void nextArrow(bool enabled, double disabledAlpha = 0);
    void prevArrow(bool enabled);

    int space = 0;
    int scount1 = 0, scount2 = 0, scount3 = 0;  // page index, slot offsets of the last page step
    // The next-page state, by each family's own names: level 1's `hh1`, the `m1` and `m2` of
    // levels 2 to 5, the `inVar1`..`inVar3` of levels 6 to 10.
    bool hh1 = false, m1 = false, m2 = false;
    bool inVar1 = false, inVar2 = false, inVar3 = false;
    plat::Family<double, kMaxSlots> xpos, ypos;  // slot homes

private:
    void apply(At at);
    void iconToSlot(int n, int k);  // icon n at slot k's position as it stands
    void slotTo(int k, double x, double y);
    void home(int k, int at);

    plat::DisplayObject& room_;
    StripNames names_;
    StripRules rules_;
    int items_;
    plat::Family<Slot, kMaxSlots> slot_;
    std::vector<Icon> icon_;  // obj1..objK at 1..K
};

}  // namespace roomkit
