/*
 * Builds the room of level 1: the constructor sets up the strip and one script per frame, and
 * offer wires pick clips to addstoragefunction.
 */
#include "rooms1to5/level1/level1.h"

#include "rooms1to5/level1/ItemCarrier.h"

namespace rooms1to5 {

level1::level1(plat::Platform& platform)
    : roomkit::Room(platform),
      strip(*this, {"storagedevice", "next_inv", "prev_inv", "nhit", "phit"}, kItems, kStrip1) {
    // One script per view, by frame number: 1 "s1", 2..16 "s2".."s16", 17 "end".
    for (int f = 1; f <= 17; ++f) addFrameScript(f, [this, f] { viewScript(f); });
}

level1::~level1() = default;

void level1::offer(plat::DisplayObject* pickClip, int n) {
    if (!pickClip) return;
    hook(pickClip, plat::EventType::Press, "addstoragefunction", &level1::addstoragefunction);
    // Hides the clip of an item already picked, though its hook stays.
    if (th[n]) pickClip->setVisible(false);
}

}  // namespace rooms1to5
