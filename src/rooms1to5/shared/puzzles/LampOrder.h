#pragma once

#include "rooms1to5/shared/puzzles/DialLock.h"

namespace rooms1to5 {

// Fifteen lamps lit one press at a time in an order with three pairs of choice; a dark lamp
// pressed out of turn puts them all out. It arms, locks, scans and solves as a dial lock.
class LampOrder : public DialLock {
public:
    explicit LampOrder(plat::Platform& platform);
    int dum = 0;  // lamps lit in order so far
    // The lamps a dark lamp may be at the step: one, or a pair of choice.
    static bool allowed(int step, int lamp);

protected:
    void press(plat::Timeline& lamp) override;
};

}  // namespace rooms1to5
