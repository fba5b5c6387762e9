#pragma once

#include <array>
#include <vector>

#include "rooms1to5/outside/OutsidePuzzle.h"

namespace rooms1to5 {

// What sets one wheel lock apart.
struct WheelRow {
    const char* className;
    const char* prefix;              // the wheels are prefix1..prefix4
    std::array<int, 4> solution;     // frames of wheels 1 to 4
    std::vector<const char*> gates;  // room flags that must all be true
    const char* result;              // room flag set when solved
    const char* view;                // view the room then shows
    bool advertFirst;                // the advert before the flag and view, or after them
};

extern const WheelRow kLev5Puz31;
extern const WheelRow kLev5Puzz2;

// Four wheels that take presses 100 ms after creation and step one frame per press, wrapping
// round. Every press that leaves them on the solution with the gates open solves it again:
// the wheels never go dead.
class WheelLock : public OutsidePuzzle {
public:
    static constexpr int kWheels = 4;
    WheelLock(plat::Platform& platform, const WheelRow& row);
    void buttonfunc();
    void wheelfun(plat::Event& e);
    const WheelRow& row() const { return row_; }

private:
    const WheelRow& row_;
};

}  // namespace rooms1to5
