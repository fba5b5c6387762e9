#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "roomkit/BackStack.h"
#include "roomkit/Room.h"
#include "rooms6to10/shared/RoomTables.h"
#include "rooms6to10/shared/Strip.h"

namespace rooms6to10 {

// A room of levels 6 to 9: a timeline whose frames are its views, run by its RoomDef. Props
// and puzzles reach it through the shell's bgClip and act on it by name: its flags, freefun,
// its change of view, the clips of its zoom panels.
class Room69 : public roomkit::Room {
public:
    Room69(plat::Platform& platform, const RoomDef& def);
    ~Room69() override;

    const RoomDef& def() const { return def_; }

    // --- what props and puzzles use
    // The room's Boolean flag of that spelled-out name (picked "v4", used "use2", state, gate,
    // result flags, once guards); null when the room has none of that name.
    bool* flag(std::string_view name);
    bool isSet(std::string_view name) const;
    // freefun1..freefun5: the removal a puzzle's solve makes; a k the room has not does nothing.
    void freefun(int k);
    // The room's change of view, by label ("s2") or by frame number (11 is "s10").
    void showView(std::string_view label);
    void showFrame(int frame);
    void addfun(plat::Event& e);
    void addfun1(plat::Event& e);
    void hitfunction(plat::Event& e);
    void tweeningFunc();  // tweeningFunc6..tweeningFunc9: the end function
    // A pick clip hooked to addfun, hidden once item n is picked.
    void offer(plat::DisplayObject* pickClip, int n) override;

    // --- the room's own machinery
    bool gameStart = false;
    roomkit::BackStack back;
    int dummy = 0;  // the held item's number, 0 when nothing is held
    bool panelvar1 = false;
    int ggcout = 0;
    bool ggvar = false;
    roomkit::Strip strip;

    void startGame();
    void hitfun(plat::Event& e);
    void backfun(plat::Event& e);
    void selectfn(plat::Event& e);
    void closePanel(int number);
    void fillnull();
    void stagefix();
    // Item removal of one or more items as one step.
    void removeItems(const std::vector<int>& items);
    // A timed animation reports its step frames, so that a panel's close leaves the blocker up
    // while one steps.
    void stepping(plat::DisplayObject& prop, bool on);
    bool animating() const;

    // Runs a table's acts below `base` (the room, or a prop); `pressed` is the clip whose press
    // runs them, if any.
    void run(const std::vector<Act>& acts, plat::DisplayObject& base, plat::DisplayObject* pressed = nullptr);
    // Hooks a room method to a press on a clip, with the hand cursor; keyed by `key`.
    void hook(plat::DisplayObject* o, const std::string& key, void (Room69::*fn)(plat::Event&)) {
        Room::hook(o, plat::EventType::Press, key, fn);
    }

private:
    void viewScript(int frame);
    void mainView();
    void runOne(const Act& a, plat::DisplayObject& base, plat::DisplayObject* pressed);
    const Panel* panelOf(int item) const;
    void openPanel(const Panel& p);
    void writeCount();

    const RoomDef& def_;
    std::map<std::string, bool, std::less<>> flags_;
    int openPanel_ = 0;  // the number of the open zoom panel, 0 for none
    std::vector<std::weak_ptr<plat::DisplayObject>> stepping_;
};

}  // namespace rooms6to10
