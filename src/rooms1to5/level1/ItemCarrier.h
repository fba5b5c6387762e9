#pragma once

#include "platform/display/Timeline.h"

namespace rooms1to5 {

// The picture of one item, made by its class name "sobj" followed by the item number at every
// pick-up (parked on the shell, out of sight) and at every selection (the held item).
class ItemCarrier : public plat::Timeline {
public:
    ItemCarrier(plat::Platform& platform, int item) : plat::Timeline(platform), id(item) {}
    int id = 0;     // the item number
    int refid = 0;  // the slot that holds the item
};

// Items 1 to 18 have a carrier class.
constexpr int kItems = 18;

}  // namespace rooms1to5
