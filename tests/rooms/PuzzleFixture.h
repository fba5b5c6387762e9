#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "shell/Mainclass.h"
#include "support/TempDir.h"

namespace roomtest {

// A headless platform with the shell, its layout and the layout file of the puzzles under
// test, and a room made by class name from a fixture layout of its own. The room is in the
// shell's bgClip and on the stage, on its first view.
class PuzzleFixture {
public:
    struct Room {
        std::string className;
        std::string layout;                            // a layout document that defines the room's symbol
        std::function<void(plat::Registry&)> addRoom;  // registers the room's class
    };
    PuzzleFixture(const Room& room, const char* puzzleLayout, uint64_t seed);
    virtual ~PuzzleFixture();
    PuzzleFixture(const PuzzleFixture&) = delete;
    PuzzleFixture& operator=(const PuzzleFixture&) = delete;

    plat::Platform& platform() { return *platform_; }
    shell::Mainclass& shell() { return *shell_; }
    plat::Timeline& roomObject() { return *room_; }
    void wait(int64_t ms) { platform_->clock.advanceBy(ms); }
    // Shows a view of the room and runs what is due at once.
    void view(const std::string& label);
    // The object at a dotted path below the room, or null.
    plat::DisplayObject* find(const std::string& dottedPath) const;
    plat::Timeline* timeline(const std::string& dottedPath) const;
    // A press and release at the centre of the object at that path; false when there is none.
    bool tap(const std::string& dottedPath);
    int adverts() const { return count(" ad full "); }
    int traces(const std::string& part) const { return count("trace " + part); }
    // Puts bgClip on another object (null: nothing).
    void bgClipTo(const std::shared_ptr<plat::DisplayObject>& o) { shell_->bgClip = o; }

private:
    int count(const std::string& part) const;
    testsupport::TempDir store_;
    std::ostringstream out_;
    std::vector<std::string> lines_;
    std::unique_ptr<plat::Platform> platform_;
    std::shared_ptr<shell::Mainclass> shell_;
    std::shared_ptr<plat::Timeline> room_;
};

}  // namespace roomtest
