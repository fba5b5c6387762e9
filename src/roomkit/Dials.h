#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace plat {
class Timeline;
}

namespace roomkit {

// Dial locks: numbered dials (prefix1..prefixN) that step one frame per press and wrap round.

// Steps a dial one frame forward, from its last frame back to its first; returns the new frame.
int stepDial(plat::Timeline& dial);

// Gives each dial of the lock the hand cursor and the handler.
void hookDials(plat::DisplayObject& lock, const std::string& prefix, int count, plat::EventType type,
               const std::string& key, const plat::Handler& handler);
// Takes the handler away from each dial; the hand cursor stays, as a dead lock still looks pressable.
void unhookDials(plat::DisplayObject& lock, const std::string& prefix, int count, plat::EventType type,
                 const std::string& key);

// The frame dial `prefix`n of the lock shows (0 when it is missing).
int dialFrame(const plat::DisplayObject& lock, const std::string& prefix, int n);

}  // namespace roomkit
