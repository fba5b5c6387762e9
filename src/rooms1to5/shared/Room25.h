#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "roomkit/BackStack.h"
#include "roomkit/Room.h"
#include "roomkit/Strip.h"
#include "rooms1to5/shared/RoomTable.h"

namespace rooms1to5 {

// The strip of levels 2 to 5.
extern const roomkit::StripRules kStrip25;
// The timed step of levels 2 to 5: a prop's next frame, a use's later frame, a place's check.
inline constexpr int64_t kStep25Ms = 300;

// The room of levels 2 to 5: a timeline whose frames are its views ("pg1", "s1".., "end"), run
// by its room's tables. Hot spots lead from view to view, a back stack leads back, a strip of
// 15 slots shows five at a time, one held item is marked by its selected flag, zoom panels open
// on some items and use handlers use up the held item. The shell never calls it.
class Room25 : public roomkit::Room {
public:
    Room25(plat::Platform& platform, const RoomTable& table);
    ~Room25() override;

    static constexpr int kSlots = 15;

    // --- flags (one-based; Booleans start false)
    plat::Family<bool, 43> ph;  // state flags ph1..ph43
    plat::Family<bool, 27> n;   // picked flags n1..n27
    plat::Family<bool, 26> h;   // selected flags h1..h26
    plat::Family<bool, 24> mi;  // removal requests mi1..mi24, served by moveinventory
    plat::Family<bool, 4> gn;   // level 5: green piece K picked
    int gncount = 0;            // level 5: green pieces held
    int gncnt = 0;              // level 5: green pieces picked in all
    bool panel = false;         // a zoom panel is open
    bool gamestart = false;     // the start step's first run is done
    bool ini = false;           // the slot homes are cached

    // --- strip and views
    roomkit::Strip strip;  // inventory: its slots, icons, pages and arrows (`m1`, `m2`, `scount1`..)
    roomkit::BackStack back;
    std::weak_ptr<plat::DisplayObject> dummyObjMc;  // the icon selected last

    // The room's Boolean member by its spelled-out name ("ph13", "n8", "mi8", "panel"); null
    // when this room has none.
    bool* flag(std::string_view name);
    // True while every flag of a '+'-joined list of names holds, or is false for a name after '!'
    // (an unknown name never holds).
    bool flagOn(std::string_view names);
    // Sets the flag of that name; nothing for none (null) or a name this room has not.
    void setFlag(const char* name);
    // True while item k sits in the strip.
    bool inStrip(int k) const { return strip.holds(k); }
    // Removes every item whose removal request is set.
    void moveinventory();
    // Shows the view; the view already shown runs its script again.
    void showView(std::string_view label);
    const RoomTable& table() const { return table_; }

    // --- the machinery's handlers and steps
    void initfunction1();
    void fun1();
    void startfun1(plat::Event& e);
    void zoomshot2(plat::Event& e);
    void back_fun(plat::Event& e);
    void back1func();
    void pgappFunc(std::string_view label);
    void addfun(plat::Event& e);
    void addinventory(int k);
    void inventobjfun(plat::Event& e);
    void objvarfunc();
    void closefunc(int j);
    void fillnull();
    void movenext_inv(plat::Event& e);
    void moveprev_inv(plat::Event& e);
    void greenfun(plat::Event& e);
    void tweeningFunc();

    // --- for the rooms' own handlers
    void offer(plat::DisplayObject* pickClip, int k) override;
    plat::DisplayObject* inventory() const { return child("inventory"); }
    // While item k is held: its selected flag falls and it leaves the strip; false otherwise.
    bool takeHeld(int k);
    // Hooks the handler of that name to the clip at path (hand cursor on); nothing if either is missing.
    using roomkit::Room::hook;
    void hook(std::string_view path, const char* handler);
    bool isZoomItem(int k) const;
    // Whether a room of that table answers to a handler of that name: a built-in one, a use,
    // a place or one of the table's own.
    static bool answers(const RoomTable& table, std::string_view handler);
    // Throws plat::RegistryError naming the first handler the table hooks that its room would
    // not answer to.
    static void checkHandlers(const RoomTable& table, const std::string& roomName);

private:
    void viewScript(int frame);
    void mainView(const ViewRow& row);
    void closeView(const ViewRow& row);
    void endView();
    void restore(const std::vector<Restore>& rows, plat::DisplayObject* under = nullptr);
    void openPanel(int k);
    void useTarget(const UseRow& row);
    void placePress(const PlaceSet& set, plat::Event& e);
    void removeItem(int k);
    using Answer = std::function<void(Room25&, plat::Event&)>;
    static Answer answerTo(const RoomTable& table, std::string_view name);
    plat::Handler handlerFor(const char* name);

    const RoomTable& table_;
};

}  // namespace rooms1to5
