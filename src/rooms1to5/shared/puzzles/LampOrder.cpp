#include "rooms1to5/shared/puzzles/LampOrder.h"

#include <array>
#include <utility>

#include "platform/display/Names.h"

namespace rooms1to5 {

namespace {

constexpr int kDark = 1, kLit = 2;

// By step: the lamp that lights, or the two of a pair (the lit one of a pair is never dark).
constexpr std::array<std::pair<int, int>, 15> kOrder = {{
    {1, 1},
    {2, 3},
    {2, 3},
    {4, 4},
    {5, 6},
    {7, 7},
    {8, 8},
    {9, 9},
    {10, 11},
    {12, 12},
    {5, 6},
    {13, 13},
    {14, 14},
    {15, 15},
    {10, 11},
}};

}  // namespace

LampOrder::LampOrder(plat::Platform& platform) : DialLock(platform, kLampRow) {}

bool LampOrder::allowed(int step, int lamp) {
    if (step < 0 || step >= static_cast<int>(kOrder.size())) return false;
    auto [a, b] = kOrder[static_cast<std::size_t>(step)];
    return lamp == a || lamp == b;
}

void LampOrder::press(plat::Timeline& lamp) {
    if (lamp.currentFrame() == kLit) return;
    if (allowed(dum, str2)) {
        lamp.gotoAndStop(kLit);
        ++dum;
        return;
    }
    for (int k = 1; k <= row().dials; ++k)
        if (auto* l = childAs<plat::Timeline>(plat::numbered("s", k))) l->gotoAndStop(kDark);
    dum = 0;
}

}  // namespace rooms1to5
