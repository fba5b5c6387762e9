// The bucket of view "z4": four pieces to drag off the item below them. A piece that touches a
// drop zone jumps to the one rest point; the pieces lock once the item is taken.
#include "platform/display/Stage.h"
#include "rooms6to10/level10/level10.h"

namespace rooms6to10 {

using plat::EventType;
using plat::numbered;

namespace {

constexpr int kPieces = 4, kZones = 4;
constexpr double kRestX = 14.65, kRestY = -51.35;  // in the bucket's space, clear of the zones

}  // namespace

void level10::drag() {
    for (int k = 1; k <= kPieces; ++k)
        hook(find(numbered("bucket_mc.m", k)), EventType::Press, "mtcsfn", &level10::mtcsfn);
}

void level10::mtcsfn(plat::Event& e) {
    auto* piece = e.currentTarget;
    auto* st = platform().stage.get();
    if (!piece || !st) return;
    dummy1 = piece->weak();
    piece->raiseToTop();
    st->startDrag(*piece, true);
    // The listeners are keyed by name: one that a room before this one left would keep these out.
    st->off(EventType::Release, "upmstc");
    st->off(EventType::Move, "mtcsfnmove");
    auto onStage = [w = weak(), s = st->weak()](EventType type, const char* key, void (level10::*fn)(plat::Event&)) {
        return [w, s, type, key, fn](plat::Event& ev) {
            if (auto r = w.lock())
                (static_cast<level10*>(r.get())->*fn)(ev);
            else if (auto stage = s.lock())
                stage->off(type, key);  // the room has gone: so does its listener
        };
    };
    st->on(EventType::Release, "upmstc", onStage(EventType::Release, "upmstc", &level10::upmstc));
    st->on(EventType::Move, "mtcsfnmove", onStage(EventType::Move, "mtcsfnmove", &level10::mtcsfnmove));
}

void level10::mtcsfnmove(plat::Event&) {
    auto piece = dummy1.lock();
    if (!piece || !piece->onStage() || !piece->parent()) return;
    for (int k = 1; k <= kZones; ++k) {
        auto* zone = piece->parent()->child(numbered("rect", k));
        if (!zone || !piece->hitTestObject(*zone)) continue;
        piece->setPosition(kRestX, kRestY);
        if (auto* st = platform().stage.get(); st && st->dragged() == piece.get()) st->stopDrag();
        return;
    }
}

void level10::upmstc(plat::Event&) {
    auto* st = platform().stage.get();
    if (!st) return;
    if (auto piece = dummy1.lock(); piece && st->dragged() == piece.get()) st->stopDrag();
    st->off(EventType::Release, "upmstc");
    st->off(EventType::Move, "mtcsfnmove");
}

void level10::bucketLock() {
    tra1 = true;
    show("bucket_mc.dsbn_hit");
    for (int k = 1; k <= kPieces; ++k) {
        if (auto* piece = find(numbered("bucket_mc.m", k))) {
            piece->off(EventType::Press, "mtcsfn");
            piece->setHandCursor(false);
        }
    }
}

}  // namespace rooms6to10
