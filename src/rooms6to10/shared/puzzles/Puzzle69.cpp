/*
 * Gives the puzzles of levels 6 to 9 their common link to the room and to their own numbered
 * pieces. A puzzle arms its pieces, reads from a press which piece was hit, and at the end passes
 * its Solve to solveRoom, which changes the room. The room is looked up afresh on each use, and a
 * puzzle without one logs a trace and does nothing.
 */
#include "rooms6to10/shared/puzzles/Puzzle69.h"

#include "platform/Platform.h"
#include "platform/display/Names.h"
#include "roomkit/Dials.h"
#include "roomkit/Room.h"
#include "roomkit/Strip.h"
#include "rooms6to10/shared/Room69.h"

namespace rooms6to10 {

Puzzle69::Puzzle69(plat::Platform& platform, std::string className)
    : plat::Timeline(platform), className_(std::move(className)) {}

Room69* Puzzle69::room() const {
    auto* r = roomkit::roomOf<Room69>(*this);
    if (!r) platform().log.trace(className_ + ": no room of levels 6 to 9");
    return r;
}

// A flag the room lacks reads as false, so a misspelt gate shows up in the trace and as a lock
// that never opens.
bool Puzzle69::flagOn(std::string_view name) const {
    auto* r = room();
    if (!r) return false;
    bool* f = r->flag(name);
    if (!f) platform().log.trace(className_ + ": the room has no flag " + std::string(name));
    return f && *f;
}

void Puzzle69::setFlag(std::string_view name, bool on) const {
    auto* r = room();
    if (!r) return;
    if (bool* f = r->flag(name))
        *f = on;
    else
        platform().log.trace(className_ + ": the room has no flag " + std::string(name));
}

// Without a room the step is dropped, not run at once.
void Puzzle69::laterWhileShown(int64_t ms, std::function<void()> step) {
    if (auto* r = room()) r->laterWhileShown(*this, ms, std::move(step));
}

plat::Timeline* Puzzle69::piece(std::string_view prefix, int n) const {
    return childAs<plat::Timeline>(plat::numbered(prefix, n));
}

int Puzzle69::frameOf(std::string_view prefix, int n) const {
    return roomkit::dialFrame(*this, std::string(prefix), n);
}

void Puzzle69::show(std::string_view prefix, int n, int frame) const {
    if (auto* p = piece(prefix, n)) p->gotoAndStop(frame);
}

void Puzzle69::armPieces(const std::string& prefix, int count, const std::string& key, const plat::Handler& h) {
    roomkit::hookDials(*this, prefix, count, plat::EventType::Press, key, h);
}

void Puzzle69::disarm(const std::string& prefix, int count, const std::string& key) {
    // Unlike level 1's locks, a solved puzzle here no longer shows the hand.
    roomkit::unhookDials(*this, prefix, count, plat::EventType::Press, key);
    for (int n = 1; n <= count; ++n)
        if (auto* p = piece(prefix, n)) p->setHandCursor(false);
}

// With prefix "s", a press on "s12" gives 12; 0 means no piece, as pieces count from 1.
int Puzzle69::pressed(const plat::Event& e, std::string_view prefix) const {
    if (!e.currentTarget || !room()) return 0;
    return plat::numberAfter(e.currentTarget->name(), prefix).value_or(0);
}

void Puzzle69::solveRoom(const Solve& s) const {
    auto* r = room();
    if (!r) return;
    // The result goes up before the view changes, because the steps a view runs on entry may
    // depend on it.
    raise(s.result);
    if (s.freefun) r->freefun(s.freefun);
    if (s.view) {
        // A view takes precedence; content is used only when there is none, and then the clip at
        // that path below the room goes to frame 2.
        r->showView(s.view);
    } else if (s.content) {
        if (auto* c = r->findAs<plat::Timeline>(s.content))
            c->gotoAndStop(2);
        else
            platform().log.trace(className_ + ": the room has no " + s.content);
    }
}

plat::Glow selectionGlow() { return roomkit::glowVarh; }

}  // namespace rooms6to10
