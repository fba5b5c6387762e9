#pragma once

#include <string>

#include "platform/display/Timeline.h"

namespace rooms1to5 {

class Room25;

// What a solved puzzle of levels 2 to 5 does 100 ms after the match, in this order.
struct SolveAction {
    const char* result;  // the room's result flag it sets
    int removal;         // the item it takes out of the strip (0: none)
    const char* view;    // the view it shows; null: its container goes to its open frame 2
};

// The room a puzzle belongs to: its parent when it sits on a view, else the shell's current
// room; when there is none, one trace line and null.
Room25* puzzleRoom(const plat::DisplayObject& puzzle, const std::string& className);

// A match: the pieces `prefix`1..count lose the hand cursor and the press handler `key`, the
// solve action is due 100 ms later in the room's scope (it runs even when the puzzle has left
// the display by then), and the shell's advert point is called at once.
void solveLater(Room25& room, plat::DisplayObject& puzzle, const std::string& prefix, int count, const std::string& key,
                const SolveAction& action);

// The frame each piece `prefix`1..count shows matches table[k], table[0] being unused:
// the run counter grows for a piece in place and falls to 0 for one out of place; the match
// is at the piece where it reaches `count` while `open` holds. Kept from press to press, the
// counter leaves a code completed with the gate shut unsolved until it is broken and made again.
bool scanMatch(const plat::DisplayObject& puzzle, const std::string& prefix, int count, const std::vector<int>& table,
               int& counter, bool open);

}  // namespace rooms1to5
