/*
 * Finds when the next frame is worth working: the clock's next one while something on the stage
 * runs by frames, otherwise the time the tweens ask for, or the largest int64_t when nothing does.
 */
#include "platform/backend/sdl/FrameDemand.h"

#include <limits>

#include "platform/Platform.h"

namespace plat::sdl {

namespace {

bool needsFrames(const DisplayObject& o) {
    if (o.hasListeners(EventType::EnterFrame)) return true;
    auto* tl = dynamic_cast<const Timeline*>(&o);
    if (tl && tl->isPlaying() && tl->totalFrames() > 1) return true;
    for (const auto& c : o.children())
        if (needsFrames(*c)) return true;
    return false;
}

}  // namespace

int64_t nextFrameWanted(const Platform& platform) {
    const Clock& clock = platform.clock;
    const FrameNeeds& needs = platform.frameNeeds;
    // The counters include objects off the display, so they only save the tree walk when both are
    // zero.
    if ((needs.listeners > 0 || needs.playing > 0) && platform.stage && needsFrames(*platform.stage))
        return clock.nextFrameTime();
    int64_t from = platform.tweens.framesWantedFrom();
    if (from == std::numeric_limits<int64_t>::max()) return from;
    return from <= clock.now() ? clock.nextFrameTime() : from;
}

}  // namespace plat::sdl
