// A finger on the screen, for tests that check what a player can press.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace testsupport {

using Pressables = std::vector<std::pair<std::string, plat::DisplayObject*>>;

// Every visible clip below `from` that takes presses or clicks, by its dotted path from `path`.
// With `skipTransparent` a subtree at alpha 0 counts as not shown.
void collectPressables(plat::DisplayObject& from, const std::string& path, Pressables& out,
                       bool skipTransparent = false);

// Where a tap at the clip's centre lands: whether it reaches the clip or something inside it, and
// the name of the topmost object there. Nothing when the centre is off the screen.
struct Landing {
    plat::Point centre;
    bool reached = false;
    std::string hit;
};
std::optional<Landing> landingOf(plat::Stage& stage, const plat::DisplayObject& clip);

// Pointer down and up at the object's centre.
void tapCentre(plat::Stage& stage, const plat::DisplayObject& o);

}  // namespace testsupport
