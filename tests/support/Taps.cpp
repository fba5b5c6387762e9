/*
 * Lists what can be pressed below a clip and taps clips at the centre of their stage bounds.
 * landingOf and tapCentre use the same point, so the first tells what the second would hit.
 */
#include "support/Taps.h"

namespace testsupport {

void collectPressables(plat::DisplayObject& from, const std::string& path, Pressables& out, bool skipTransparent) {
    if (!from.visible() || (skipTransparent && from.alpha() <= 0)) return;
    for (auto& c : from.children()) {
        std::string p = path.empty() ? c->name() : path + "." + c->name();
        if (!c->visible()) continue;
        if (c->hasListeners(plat::EventType::Press) || c->hasListeners(plat::EventType::Click))
            out.emplace_back(p, c.get());
        collectPressables(*c, p, out, skipTransparent);
    }
}

std::optional<Landing> landingOf(plat::Stage& stage, const plat::DisplayObject& clip) {
    Landing l;
    l.centre = clip.boundsIn(nullptr).centre();
    if (l.centre.x < 0 || l.centre.y < 0 || l.centre.x > 1280 || l.centre.y > 720) return std::nullopt;
    auto* top = stage.hitTest(l.centre);
    // Climbs from the topmost object through its parents, so a hit on a button's inner picture
    // counts as reaching the button.
    for (auto* o = top; o; o = o->parent()) l.reached = l.reached || o == &clip;
    l.hit = top ? top->name() : "nothing";
    return l;
}

void tapCentre(plat::Stage& stage, const plat::DisplayObject& o) {
    plat::Point c = o.boundsIn(nullptr).centre();
    stage.pointerDown(c);
    stage.pointerUp(c);
}

}  // namespace testsupport
