#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "rooms1to5/outside/OutsideRoom.h"
#include "shell/Mainclass.h"

namespace outsidetest {

// A room that offers what the outside puzzles expect and records what they do to it. Its views:
// "start" (empty), one per puzzle ("clock", "wheels9", "wheels5", "keypad", "board", "tiles")
// and the views the puzzles send it to ("colorpg", "greenpg", "s4").
class FixtureRoom : public plat::Timeline, public rooms1to5::OutsideRoom {
public:
    explicit FixtureRoom(plat::Platform& platform);

    struct ViewChange {
        std::string label;
        std::map<std::string, bool> flags;  // as they were at the change
        int adverts = 0;                    // advert requests made before it
    };
    std::map<std::string, bool> flags;
    std::vector<ViewChange> views;
    int boardCalls = 0;
    std::vector<std::string> picks;  // the pick clips handed to addtoInventry
    bool followViews = true;         // false: a view change is recorded, the room stays
    std::function<int()> advertCount;

    bool* flag(std::string_view name) override;
    void showView(std::string_view label) override;
    void boardcallFun() override { ++boardCalls; }
    void addtoInventry(plat::Event& e) override { picks.push_back(e.currentTarget->name()); }
    plat::Scope& scope() override { return scope_; }

private:
    plat::Scope scope_;
};

// A headless platform with the shell, its layout, outside.json and the fixture room's layout.
// The room is in the shell's bgClip and on the stage, on its view "start".
class OutsideFixture {
public:
    explicit OutsideFixture(uint64_t seed = 7);
    ~OutsideFixture();

    plat::Platform& platform() { return *platform_; }
    FixtureRoom& room() { return *room_; }
    shell::Mainclass& shell() { return *shell_; }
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
    // Puts bgClip on another object (null: nothing) and back.
    void bgClipTo(const std::shared_ptr<plat::DisplayObject>& o) { shell_->bgClip = o; }

private:
    int count(const std::string& part) const;
    std::filesystem::path store_;
    std::ostringstream out_;
    std::vector<std::string> lines_;
    std::unique_ptr<plat::Platform> platform_;
    std::shared_ptr<shell::Mainclass> shell_;
    std::shared_ptr<FixtureRoom> room_;
};

}  // namespace outsidetest
