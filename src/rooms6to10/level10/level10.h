#pragma once

#include <array>
#include <memory>
#include <string>

#include "roomkit/BackStack.h"
#include "roomkit/Room.h"
#include "rooms6to10/shared/Strip.h"

namespace rooms6to10 {

// The room of level 10: a timeline whose frames are its views ("bg1" the main view, "z1".."z15";
// "z13" is the end view). Its props and puzzles reach it through the shell's bgClip and act on
// its flags, its pick-up, its use handler of the cupboard and its change of view.
class level10 : public roomkit::Room {
public:
    explicit level10(plat::Platform& platform);
    ~level10() override;

    static constexpr int kItems = 5;
    static constexpr int kHotSpots = 7;

    // --- the machinery
    bool ini = false;  // once guard of the room start
    // The view of hit1..hit7; index 0 is never used.
    const std::array<const char*, kHotSpots + 1> bg1array{"", "z2", "z1", "z8", "z11", "z12", "z3", "z15"};
    roomkit::BackStack back;
    int dummy = 0;                              // the held item's icon number, 0 when none is held
    std::weak_ptr<plat::DisplayObject> dummy1;  // the bucket's piece being dragged
    roomkit::Strip strip;

    // --- flags
    roomkit::Family<bool, kItems> temp;  // picked flags temp1..temp5
    roomkit::Family<bool, kItems> b;     // used flags b1..b5, each the once guard of a use handler
    roomkit::Family<bool, 10> a;         // state, gate and result flags a1..a10
    bool tra1 = false;                   // once guard of the bucket lock

    // --- views, back button, start and end (level10.cpp, Views.cpp)
    void currentbg(const std::string& label);
    void backfun(plat::Event& e);
    void bg1hitfun(plat::Event& e);
    void movenext_inv(plat::Event& e);
    void moveprev_inv(plat::Event& e);
    void startfun();
    void hjk();
    void tweeningFunc10();
    // The change of view by label; a label the room has not does nothing.
    void showView(const std::string& label);
    void link(plat::DisplayObject* o, const std::string& to);

    // --- strip: pick-up, selection, removal (level10.cpp)
    void addfunction(plat::Event& e);
    void selectfun(plat::Event& e);
    void fillnull();
    // Hides item n's icon, frees the slot that still holds it, closes the gap.
    void removeItem(int n);
    void offer(plat::DisplayObject* pickClip, int n) override;
    plat::DisplayObject* icon(int n) const { return strip.iconClip(n); }

    // --- use handlers (level10.cpp)
    void lockerHitfn(plat::Event& e);
    void cubHitfn(plat::Event& e);
    void handle_hitfn(plat::Event& e);
    void inkeyHitfn(plat::Event& e);
    void doorHit1fn(plat::Event& e);

    // --- the bucket's pieces (Bucket.cpp)
    void drag();
    void mtcsfn(plat::Event& e);
    void mtcsfnmove(plat::Event& e);
    void upmstc(plat::Event& e);
    void bucketLock();

private:
    void viewScript(int frame);
    void mainView();
    void closeView(int frame);
    void endView();
    // A use handler: with `item` held, its guard b[guard] unset and `gate` true, the effect, then
    // the removal; any held item loses its glow.
    void useOn(int item, int guard, bool gate, void (level10::*effect)());
    void openLocker();
    void openCupboard();
    void turnHandle();
    void unlockCompartment();
    void openDoor();
    void leaveStage();
};

// Registers the room of level 10, its props and its two puzzles.
void registerLevel10(plat::Registry& registry);
void registerLevel10Props(plat::Registry& registry);

}  // namespace rooms6to10
