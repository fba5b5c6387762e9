#pragma once

#include <map>
#include <string>
#include <vector>

#include "rooms/PuzzleFixture.h"
#include "rooms1to5/outside/OutsideRoom.h"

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

// The fixture room with the outside puzzles, on its view "start".
class OutsideFixture : public roomtest::PuzzleFixture {
public:
    explicit OutsideFixture(uint64_t seed = 7);
    FixtureRoom& room() { return static_cast<FixtureRoom&>(roomObject()); }
};

}  // namespace outsidetest
