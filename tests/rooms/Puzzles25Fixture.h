#pragma once

#include <string>

#include "rooms/PuzzleFixture.h"
#include "rooms1to5/shared/Room25.h"

namespace roomtest {

// A room of levels 2 to 5 run by a fixture table: the main view "pg1", the views "s1".."s24"
// the puzzles send it to, one view "p_" + class name per puzzle (lev3_puz4 in the container
// `box_mc`, lev3_puz5 in `b_box`), and "end".
class Puzzles25Fixture : public PuzzleFixture {
public:
    Puzzles25Fixture();
    rooms1to5::Room25& room() { return static_cast<rooms1to5::Room25&>(roomObject()); }
    // The path of a puzzle below the room, and of its piece k.
    static std::string puzzlePath(const std::string& className);
    static std::string piecePath(const std::string& className, int k);
    // Shows the puzzle's view.
    void enter(const std::string& className) { view("p_" + className); }
    // Item k picked up into the strip.
    void pick(int k);
};

}  // namespace roomtest
