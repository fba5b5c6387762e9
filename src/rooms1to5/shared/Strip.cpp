/*
 * Finds the clips of an inventory strip by their numbered names to move, dim or unglow them,
 * skipping a clip that is missing.
 */
#include "rooms1to5/shared/Strip.h"

#include "platform/display/Names.h"

namespace rooms1to5 {

void arrowLook(plat::DisplayObject* arrow, plat::DisplayObject* blocker, bool enabled) {
    if (arrow) arrow->setAlpha(enabled ? 1 : 0.58);
    if (blocker) blocker->setVisible(!enabled);
}

void slotTo(plat::DisplayObject& strip, int k, int item, double x, double y) {
    auto* p = strip.child(plat::numbered("pos", k));
    // Without its slot clip the icon stays where it is too.
    if (!p) return;
    p->setPosition(x, y);
    if (item > 0)
        if (auto* o = strip.child(plat::numbered("obj", item))) o->setPosition(x, y);
}

// One count serves both families, as a number with no clip is skipped.
void clearGlows(plat::DisplayObject& strip, int count) {
    for (int n = 1; n <= count; ++n) {
        if (auto* o = strip.child(plat::numbered("obj", n))) o->setGlow(std::nullopt);
        if (auto* p = strip.child(plat::numbered("pos", n))) p->setGlow(std::nullopt);
    }
}

}  // namespace rooms1to5
