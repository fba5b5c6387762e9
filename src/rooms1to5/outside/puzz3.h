#pragma once

#include "rooms1to5/outside/OutsidePuzzle.h"

namespace rooms1to5 {

// A keypad holder of two frames; frame 2 is the opened holder with item 6's pick clip `thing6`.
// The keys, `num_text`, `clear_mc` and `r1` have no behaviour of their own.
class puzz3 : public OutsidePuzzle {
public:
    explicit puzz3(plat::Platform& platform);
    void pickfun(plat::Event& e);

private:
    void opened();
};

}  // namespace rooms1to5
