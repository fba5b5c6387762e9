// What a player reads: every caption and text shown below a clip, measured with the window's
// fonts as its renderer lays them out.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/sdl/FontSet.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace testsupport {

class Readable {
public:
    // False with `why` set when the fonts cannot be opened.
    bool open(std::string* why) { return fonts_.open(why); }

    // One line per text below `root` that a player cannot read as it stands: `PATH 'TEXT' under
    // CLIP` when a clip drawn above it covers part of it, crosses it or takes the presses on part
    // of it; `PATH 'TEXT' on the outline of CLIP` when the outline of a clip it lies in runs
    // against it; `PATH 'TEXT' past its box`. The path is from `root`, `?` for an unnamed clip.
    // Texts off the screen or covered whole by a filled box are not checked.
    std::set<std::string> faults(plat::Stage& stage, plat::DisplayObject& root);

    // faults() of `root` into `found`, each with where it was first seen.
    void collect(plat::Stage& stage, plat::DisplayObject& root, const std::string& where,
                 std::map<std::string, std::string>& found);

    // The width of the text's widest line and the height of its picture, in pixels, as the
    // renderer lays it out at that size and wrap width.
    std::pair<int, int> measure(const std::string& text, int px, bool bold, int wrapPx);

private:
    plat::sdl::FontSet fonts_;
    std::map<std::tuple<std::string, int, bool, int>, std::pair<int, int>> sizes_;
};

// Each clip below `root` that has frames, shown on each of them in turn and then back on its
// own, `check` called at each: the looks a clip takes between the room's states.
void eachLook(plat::DisplayObject& root, const std::function<void()>& check);

// Fails for each fault found that `known` does not list, and for each it lists that was not found
// (fixed, so it leaves the list).
void expectOnlyKnown(const std::map<std::string, std::string>& found, const std::vector<std::string>& known);

}  // namespace testsupport
