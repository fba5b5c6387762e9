/*
 * Ends a puzzle in two stages. scanMatch compares the pieces with the table, and its run counter
 * belongs to the caller; on a match, solveLater disarms the pieces at once and leaves flags, strip
 * and view to a delayed step, run on the room that puzzleRoom looks up.
 */
#include "rooms1to5/shared/puzzles/Solve.h"

#include "platform/display/Names.h"
#include "roomkit/Dials.h"
#include "roomkit/Room.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

namespace {
constexpr int64_t kSolveMs = 100;
}

Room25* puzzleRoom(const plat::DisplayObject& puzzle, const std::string& className) {
    if (auto* r = roomkit::roomOf<Room25>(puzzle)) return r;
    puzzle.platform().log.trace(className + ": no room of levels 2 to 5");
    return nullptr;
}

void solveLater(Room25& room, plat::DisplayObject& puzzle, const std::string& prefix, int count, const std::string& key,
                const SolveAction& action) {
    for (int k = 1; k <= count; ++k) {
        if (auto* piece = puzzle.child(plat::numbered(prefix, k))) {
            piece->setHandCursor(false);
            piece->off(plat::EventType::Press, key);
        }
    }
    // Taken now, as the puzzle may have no parent when the step runs; the weak pointer lets the
    // container go meanwhile.
    std::weak_ptr<plat::DisplayObject> container;
    if (!action.view && puzzle.parent()) container = puzzle.parent()->weak();
    room.laterWhileRoom(kSolveMs, [&r = room, container, action] {
        if (bool* f = r.flag(action.result)) *f = true;
        if (action.removal > 0) {
            if (bool* mi = r.flag(plat::numbered("mi", action.removal))) *mi = true;
            r.moveinventory();
        }
        if (action.view) {
            r.showView(action.view);
        } else if (auto* box = dynamic_cast<plat::Timeline*>(container.lock().get())) {
            box->gotoAndStop(2);
        }
    });
    room.advert();
}

// The table needs count + 1 entries. With count 4 and the gate shut, a full match leaves the
// counter at 4 and the next scan runs it from 5 to 8, so it returns false.
bool scanMatch(const plat::DisplayObject& puzzle, const std::string& prefix, int count, const std::vector<int>& table,
               int& counter, bool open) {
    for (int k = 1; k <= count; ++k) {
        if (roomkit::dialFrame(puzzle, prefix, k) == table[static_cast<std::size_t>(k)]) {
            ++counter;
            if (counter == count && open) return true;
        } else {
            counter = 0;
        }
    }
    return false;
}

}  // namespace rooms1to5
