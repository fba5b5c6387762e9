#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/display/Timeline.h"

namespace rooms6to10 {

class Room69;

// What a solved puzzle does to its room, in this order: its result flag, one removal call,
// then a view by label or a panel content shown open (frame 2).
struct Solve {
    const char* result;
    int freefun = 0;  // freefun1..freefun5; 0: none
    const char* view = nullptr;
    const char* content = nullptr;  // a dotted path below the room
};

// The common ground of the puzzles of levels 6 to 9: numbered pieces that take presses once
// armed, the room found afresh at each use, and delays that die with the puzzle.
class Puzzle69 : public plat::Timeline {
public:
    Puzzle69(plat::Platform& platform, std::string className);
    const std::string& className() const { return className_; }

protected:
    // Null (with a trace line) when the puzzle stands in no room of levels 6 to 9.
    Room69* room() const;
    // A room flag; a missing room or flag reads as false and traces.
    bool flagOn(std::string_view name) const;
    void setFlag(std::string_view name, bool on) const;
    void raise(std::string_view name) const { setFlag(name, true); }
    // The room's laterWhileShown for this puzzle: ms later, while it is on the display.
    void laterWhileShown(int64_t ms, std::function<void()> step);

    plat::Timeline* piece(std::string_view prefix, int n) const;
    int frameOf(std::string_view prefix, int n) const;
    void show(std::string_view prefix, int n, int frame) const;

    // Pieces prefix1..prefix`count` take presses through `fn`, with the hand cursor.
    template <class P>
    void arm(const std::string& prefix, int count, const std::string& key, void (P::*fn)(plat::Event&)) {
        armPieces(prefix, count, key, plat::memberHandler(static_cast<P&>(*this), fn));
    }
    // Those pieces lose the hand cursor and the press handling.
    void disarm(const std::string& prefix, int count, const std::string& key);
    // The number of the pressed piece after its prefix; 0 for a stranger, or when the puzzle
    // stands in no room any more (a press then does nothing).
    int pressed(const plat::Event& e, std::string_view prefix) const;

    // Runs the solve action on the room.
    void solveRoom(const Solve& s) const;

private:
    void armPieces(const std::string& prefix, int count, const std::string& key, const plat::Handler& h);
    std::string className_;
};

// The selection glow the swap tiles and the wheels show while pressed: the strip's glowVarh.
plat::Glow selectionGlow();

}  // namespace rooms6to10
