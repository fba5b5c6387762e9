#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "rooms6to10/shared/Room69.h"
#include "shell/Mainclass.h"
#include "support/TempDir.h"

namespace puzzles69 {

// A room of levels 6 to 9 with the views "bg1", "s1".."s24" and the panel contents the puzzles
// open, inside the shell, on the stage; a puzzle is made by its class name on a view or in a
// panel content.
class PuzzleRoom {
public:
    explicit PuzzleRoom(std::vector<std::string> flags = {});
    ~PuzzleRoom();
    PuzzleRoom(const PuzzleRoom&) = delete;
    PuzzleRoom& operator=(const PuzzleRoom&) = delete;

    plat::Platform& platform() { return *platform_; }
    rooms6to10::Room69& room() { return *room_; }
    // The puzzle of that class, standing on the room (or on the content at `holder`).
    template <class P>
    P& place(const std::string& className, const std::string& holder = {}) {
        return dynamic_cast<P&>(*placeObject(className, holder));
    }
    plat::Timeline& content(const std::string& path);
    // The flag, false when the room lacks it.
    bool flag(const std::string& name);
    void set(const std::string& name, bool on = true);
    // A pointer press and release at the centre of the object, as a player taps it.
    void tap(const plat::DisplayObject& o);
    void tap(const plat::DisplayObject& puzzle, const std::string& piece, int times = 1);
    void wait(int64_t ms) { platform_->clock.advanceBy(ms); }
    // The removal calls freefun1..freefun5 made so far.
    std::vector<int> freefuns();
    std::string view() const { return room_->currentLabel(); }
    static constexpr int kRemovals = 5;
    std::string log() const { return log_.str(); }
    // The shell no longer holds the room (as when another level was chosen).
    void forgetRoom() { shell_->bgClip.reset(); }

private:
    plat::Timeline* placeObject(const std::string& className, const std::string& holder);
    testsupport::TempDir store_;
    std::ostringstream log_;
    std::unique_ptr<plat::Platform> platform_;
    std::shared_ptr<shell::Mainclass> shell_;
    std::vector<std::string> names_;
    rooms6to10::RoomDef def_{};
    std::shared_ptr<rooms6to10::Room69> room_;
};

}  // namespace puzzles69
