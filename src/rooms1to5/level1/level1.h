#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "roomkit/BackStack.h"
#include "roomkit/Room.h"
#include "roomkit/Strip.h"
#include "roomkit/ViewTable.h"

namespace rooms1to5 {

class ItemCarrier;

// Level 1's strip.
extern const roomkit::StripRules kStrip1;

// The room of level 1: a timeline whose frames are its views ("s1" the main view, "s2".."s16"
// the close views, "end"). Everything it does starts from its frame scripts, its press
// handlers and the scripts of its props; the shell never calls it.
class level1 : public roomkit::Room {
public:
    explicit level1(plat::Platform& platform);
    ~level1() override;

    // --- state flags: set once the matching prop shows its state, never cleared
    bool clock = false, color1 = false, puzx = false, xylo = false, coat = false, mirror1 = false;
    bool cloth = false, dr = false, pillow = false, toy = false, mega = false, last1 = false;
    bool c5 = false, panopen = false, panelvar3 = false;

    // --- views
    bool gamestart = false;  // once guard of the room start
    roomkit::BackStack back;

    // --- strip
    static constexpr int kSlots = 30;
    roomkit::Strip strip;                // storagedevice: its slots, icons, pages and arrows
    roomkit::Family<bool, 25> th;        // picked flags th1..th25
    std::shared_ptr<ItemCarrier> dummy;  // the held item

    // --- uses and zoom panels
    bool fix = false;
    roomkit::Family<bool, 30> use;  // used flags use1..use30
    bool one1 = false, one2 = false;
    bool panelvar1 = false;  // a zoom panel is open

    // --- views, hot spots, back button, end (Views.cpp)
    void startGame();
    void hitfun(plat::Event& e);
    void changeFrame(const std::string& label);
    void backfun(plat::Event& e);
    void backfuns();
    void backfuns1();
    void clockfun(plat::Event& e);
    void lightfun(plat::Event& e);
    void drawfun(plat::Event& e);
    void matfun(plat::Event& e);
    void draw1fun(plat::Event& e);
    void pillow1fun(plat::Event& e);
    void megafun(plat::Event& e);
    void hom_fun(plat::Event& e);
    void homeClosefun(plat::Event& e);
    void twk();
    void tweeningFunc1();

    // --- strip: pick-up, selection, removal, paging (Strip.cpp)
    void addstoragefunction(plat::Event& e);
    void addstorage(std::shared_ptr<ItemCarrier> carrier, int n);
    void placeobj(ItemCarrier& carrier);
    void selectfun(plat::Event& e);
    void fillnull();
    void stobjfixed(bool matched);
    void movenext_inv(plat::Event& e);
    void moveprev_inv(plat::Event& e);
    // Takes item n out of the strip and closes the gap; nothing when it is not in the strip.
    void removeItem(int n);
    bool inStrip(int n) const { return strip.holds(n); }

    // --- use table (UseTable.cpp)
    void hitobject(plat::Event& e);
    void umberfree();
    void mapfree();

    // --- zoom panels (ZoomPanels.cpp)
    // The panel of a zoom item (15, 9, 11, 7, 10), 1..5 in the order of close1func..close5func; 0 for others.
    static int panelOf(int item);
    void openPanel(int item);
    void closefunc(int j);  // close1func..close5func

    // Hooked to the pick-up, hidden once the item was picked.
    void offer(plat::DisplayObject* pickClip, int n) override;

private:
    // One row per view: what entering it wires and restores (Views.cpp).
    static const std::vector<roomkit::ViewRow<level1>>& views();
    void viewScript(int frame);
    void hookMainSpots();
    void restoreMagazine();
    void endView();
    void prepareStrip();
    void openProp(std::string_view path);
};

// The room a prop or puzzle of level 1 belongs to.
inline level1* roomOf(const plat::DisplayObject& o) { return roomkit::roomOf<level1>(o); }

}  // namespace rooms1to5
