#include "platform/backend/sdl/FrameDemand.h"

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

bool wantsFrames(const Platform& platform) {
    if (platform.tweens.count() > 0) return true;
    return platform.stage && needsFrames(*platform.stage);
}

}  // namespace plat::sdl
