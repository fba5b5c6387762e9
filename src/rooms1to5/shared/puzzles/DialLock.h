#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/display/Timeline.h"
#include "rooms1to5/shared/puzzles/Solve.h"

namespace rooms1to5 {

// One dial lock of levels 2 to 5.
struct DialRow {
    const char* className;
    int dials;              // N: dials s1..sN
    int frames;             // W: frames of each dial
    std::vector<int> all2;  // the solution, one-based: entry 0 is unused
    const char* gate;       // the room flag that must hold at the completing press; null: none
    SolveAction solve;
};

// The sixteen dial locks, and the lamp panel that shares their design.
std::span<const DialRow> dialRows();
extern const DialRow kLampRow;

// Numbered dials that take presses 300 ms after the lock is created and step one frame per
// press, wrapping round. The press that leaves every dial on the solution while the gate holds
// solves it; its result flag is also its lock.
class DialLock : public plat::Timeline {
public:
    DialLock(plat::Platform& platform, const DialRow& row);
    const DialRow& row() const { return row_; }

    int cout2 = 0;  // the scan's run counter, kept from press to press
    int str2 = 0;   // the dial pressed last
    int sm2 = 0;    // its frame before the press
    int cc2 = 0;    // its frame after it

    void buttonfunc();
    void clik_fun3(plat::Event& e);

protected:
    // What a press on an armed piece does to the pieces.
    virtual void press(plat::Timeline& piece);

private:
    const DialRow& row_;
};

}  // namespace rooms1to5
