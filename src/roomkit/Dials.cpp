/*
 * Works locks whose dials are children named prefix1 to prefixN. Hooking and unhooking walk the
 * same names and skip gaps, and a handler must be taken off with the type and key it was hooked
 * with.
 */
#include "roomkit/Dials.h"

#include "platform/display/Names.h"
#include "platform/display/Timeline.h"

namespace roomkit {

int stepDial(plat::Timeline& dial) {
    // Frames count from 1: with four frames, 3 steps to 4 and 4 wraps to 1.
    int next = dial.currentFrame() >= dial.totalFrames() ? 1 : dial.currentFrame() + 1;
    dial.gotoAndStop(next);
    return next;
}

void hookDials(plat::DisplayObject& lock, const std::string& prefix, int count, plat::EventType type,
               const std::string& key, const plat::Handler& handler) {
    for (int n = 1; n <= count; ++n) {
        if (auto* d = lock.child(plat::numbered(prefix, n))) {
            d->setHandCursor(true);
            d->on(type, key, handler);
        }
    }
}

void unhookDials(plat::DisplayObject& lock, const std::string& prefix, int count, plat::EventType type,
                 const std::string& key) {
    for (int n = 1; n <= count; ++n) {
        if (auto* d = lock.child(plat::numbered(prefix, n))) d->off(type, key);
    }
}

int dialFrame(const plat::DisplayObject& lock, const std::string& prefix, int n) {
    auto* d = lock.child(plat::numbered(prefix, n));
    return d ? d->currentFrame() : 0;
}

}  // namespace roomkit
