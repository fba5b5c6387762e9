#include "rooms6to10/shared/Strip.h"

namespace rooms6to10 {

using roomkit::ArrowRule;
using roomkit::kOfferSlot;
using S = roomkit::Strip;
using enum roomkit::At;
using enum roomkit::Look;

namespace {

// The next-page state inVar1..inVar3: there is an item on page 1, 2, 3, read off slots 6, 11
// and 16. A gap closing looks at the page shown only, checkout at every page.
constexpr ArrowRule kRows[] = {
    // A used slot 6 with inVar1 false disables the arrow on every page: on page 0 the next rule
    // enables it again at once, on pages 1 to 3 it stays disabled until the next page step.
    {.at = PassStart, .used = 6, .unless = &S::inVar1, .drop = &S::inVar1, .next = Off},
    {.at = PassStart, .used = 6, .page = 0, .unless = &S::inVar1, .raise = &S::inVar1, .next = On},
    {.at = PassStart, .used = 11, .page = 1, .unless = &S::inVar2, .raise = &S::inVar2, .next = On},
    {.at = PassStart, .used = 16, .page = 2, .unless = &S::inVar3, .raise = &S::inVar3, .next = On},
    {.at = PassStart, .empty = 6, .page = 0, .when = &S::inVar1, .drop = &S::inVar1, .next = Off},
    {.at = PassStart, .empty = 11, .page = 1, .when = &S::inVar2, .drop = &S::inVar2, .next = Off},
    {.at = PassStart, .empty = 16, .page = 2, .when = &S::inVar3, .drop = &S::inVar3, .next = Off},

    {.at = Checkout, .empty = 6, .unless = &S::inVar1, .drop = &S::inVar1, .next = Off},
    // The offer slot is 5 in levels 6 to 9, not 6: a full first page offers the next one.
    {.at = Checkout, .used = kOfferSlot, .raise = &S::inVar1, .next = On},
    {.at = Checkout, .used = 11, .raise = &S::inVar2, .next = On},
    {.at = Checkout, .used = 16, .raise = &S::inVar3, .next = On},
    {.at = Checkout, .empty = 6, .when = &S::inVar1, .drop = &S::inVar1, .next = Off},
    {.at = Checkout, .empty = 11, .when = &S::inVar2, .drop = &S::inVar2, .next = Off},
    {.at = Checkout, .empty = 16, .when = &S::inVar3, .drop = &S::inVar3, .next = Off},

    {.at = Next, .page = 1, .when = &S::inVar2, .next = On, .prev = On},
    {.at = Next, .page = 1, .unless = &S::inVar2, .next = Off, .prev = On},
    // A next step to page 2 or 3 disables the arrow at 0.58, a look that stays until a rule changes it.
    {.at = Next, .page = 2, .when = &S::inVar3, .next = On, .prev = On},
    {.at = Next, .page = 2, .unless = &S::inVar3, .next = Off, .prev = On, .offAlpha = 0.58},
    {.at = Next, .page = 3, .next = Off, .prev = On, .offAlpha = 0.58},  // no page 4 is offered
    // A next step to page 4 changes no arrow.

    {.at = Prev, .page = 1, .when = &S::inVar1, .next = On, .prev = Off},
    {.at = Prev, .page = 1, .unless = &S::inVar1, .next = Off, .prev = Off},
    {.at = Prev, .page = 2, .when = &S::inVar2, .next = On, .prev = On},
    {.at = Prev, .page = 2, .unless = &S::inVar2, .next = Off, .prev = On},
    {.at = Prev, .page = 3, .when = &S::inVar3, .next = On, .prev = On},
    {.at = Prev, .page = 3, .unless = &S::inVar3, .next = Off, .prev = On},
    // A previous step from page 4 changes no arrow.
};

}  // namespace

constinit const std::span<const ArrowRule> kArrows69{kRows};

constinit const roomkit::StripRules kStrip69{
    .slots = 30, .lastPage = 4, .offAlpha = 0.5, .offerSlot = 5, .prevOnPage0 = false, .arrows = kRows};

}  // namespace rooms6to10
