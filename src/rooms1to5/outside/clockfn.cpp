/*
 * Turns a clock hand by dragging and raises open27 when it has been led through the right zones. A
 * press moves the listening from the grip to the stage, moves turn the hand and update count1 and
 * count2, and the release tests both marks and schedules the solve.
 */
#include "rooms1to5/outside/clockfn.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/display/Stage.h"

namespace rooms1to5 {

namespace {
constexpr int64_t kSolveMs = 100;
}

// The object's address makes the key its own, so removing one clock's stage listeners leaves
// another's in place.
clockfn::clockfn(plat::Platform& platform)
    : OutsidePuzzle(platform, "clockfn"), key_("clockfn@" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
    addFrameScript(1, [this] { armGrip(true); });
}

clockfn::~clockfn() { endDrag(); }

void clockfn::armGrip(bool on) {
    auto* grip = child("big") ? child("big")->child("r1hit") : nullptr;
    if (!grip) return;
    grip->setHandCursor(on);
    if (on)
        grip->on(plat::EventType::Press, "pressfun", plat::memberHandler(*this, &clockfn::pressfun));
    else
        grip->off(plat::EventType::Press, "pressfun");
}

void clockfn::endDrag() {
    if (auto s = stage_.lock()) {
        s->off(plat::EventType::Move, key_);
        s->off(plat::EventType::Release, key_);
    }
    stage_.reset();
}

bool clockfn::over(const char* zone) const {
    auto* big = child("big");
    auto* grip = big ? big->child("r1hit") : nullptr;
    auto* z = child(zone);
    return grip && z && grip->hitTestObject(*z);
}

void clockfn::pressfun(plat::Event&) {
    auto* r = room();
    if (!r || flagOn(*r, "open27") || dragging()) return;
    auto* s = stage();
    if (!s) return;
    // The grip stays unarmed during the drag; releasefun arms it again.
    armGrip(false);
    stage_ = s->weak();
    // A listener that finds its clock gone or off the stage ends the drag it belongs to.
    auto guarded = [me = weak(), key = key_](void (clockfn::*fn)(plat::Event&)) {
        return [me, key, fn](plat::Event& e) {
            auto p = me.lock();
            if (p && p->onStage()) {
                (static_cast<clockfn*>(p.get())->*fn)(e);
            } else if (e.currentTarget) {
                e.currentTarget->off(plat::EventType::Move, key);
                e.currentTarget->off(plat::EventType::Release, key);
            }
        };
    };
    s->on(plat::EventType::Move, key_, guarded(&clockfn::movefun));
    s->on(plat::EventType::Release, key_, guarded(&clockfn::releasefun));
}

void clockfn::movefun(plat::Event& e) {
    auto* r = room();
    if (!r) return;
    if (auto* big = child("big")) {
        plat::Point p = globalToLocal(e.stagePoint);
        double deg = std::atan2(p.y - big->y(), p.x - big->x()) * 180.0 / std::numbers::pi;
        // Rounds to whole degrees, halves upwards: 44.5 gives 45 and -44.5 gives -44.
        angle = static_cast<int>(std::floor(deg + 0.5));
        big->setRotation(angle);
    }
    if (flagOn(*r, "open27")) return;
    if (over("hit4")) count1 = false;
    if (over("hit5")) {
        count1 = false;
        count2 = true;
    }
    // hith counts only while count2 is down, so it must be crossed before hit5 is touched or the
    // hand is released on hit1. Crossing hit4 afterwards takes count1 away again.
    if (over("hith") && !count2) count1 = true;
}

void clockfn::releasefun(plat::Event&) {
    // Comes before the early returns, so the stage listeners go even when no room is found.
    endDrag();
    auto* r = room();
    if (!r || flagOn(*r, "open27")) return;
    if (over("hit1")) count2 = true;
    armGrip(true);
    if (!(count1 && count2)) return;
    // Gone by then, the clock's marks are taken as they were when it was let go.
    auto& platform = this->platform();
    platform.clock.after(r->scope(), kSolveMs, [&platform, me = weak()] {
        auto p = me.lock();
        auto* clock = static_cast<clockfn*>(p.get());
        // A clock that still exists is asked again, so a new drag that clears count1 within the
        // 100 ms cancels the solve.
        if (clock && !(clock->count1 && clock->count2)) return;
        auto* rr = roomIn(platform, "clockfn");
        if (!rr) return;
        setFlag(*rr, "open27");
        rr->showView("colorpg");
    });
}

}  // namespace rooms1to5
