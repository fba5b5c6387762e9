// The views of level 10: what each view wires and restores from the flags when it is entered.
#include "rooms6to10/level10/level10.h"
#include "shell/Mainclass.h"

namespace rooms6to10 {

using plat::EventType;
using plat::numbered;

namespace {

// View "zk" sits on frame k + 1, so frame 14 is "z13".
constexpr int kMainFrame = 1, kEndFrame = 14;
constexpr int kStartMs = 200, kEndMs = 300;

}  // namespace

void level10::viewScript(int frame) {
    if (frame == kMainFrame) return mainView();
    if (frame == kEndFrame) return endView();
    closeView(frame);
}

// Runs at each entry, so the pictures are rebuilt from the flags. startfun is queued each time
// too, but its guard ini lets it act once.
void level10::mainView() {
    stop();
    currentbg("bg1");
    hook(find("next_inv"), EventType::Press, "movenext_inv", &level10::movenext_inv);
    hook(find("prev_inv"), EventType::Press, "moveprev_inv", &level10::moveprev_inv);
    laterWhileRoom(kStartMs, [this] { startfun(); });
    for (int k = 1; k <= kHotSpots; ++k)
        hook(find(numbered("hit", k)), EventType::Press, "bg1hitfun", &level10::bg1hitfun);

    if (temp[5]) hide("stobj5");  // a picture here, never wired
    if (temp[4]) hide("firstpaste_mc");
    // Order matters: the open lock's picture shows from a1 on, and the temp1 test below must come
    // last to hide it again once item 1 is taken.
    if (!a[1]) hide("firstdoorlock_mc");
    if (a[1]) {
        hide("firstdoorlock1_mc");
        show("firstdoorlock_mc");
    }
    if (temp[1]) hide("firstdoorlock_mc");
    // The flags add up as the level goes on and the last go wins: with a2 and a3 set but a4 and a6
    // not, the clip ends on frame 3.
    if (a[2]) go("firstcuboard_mc", 2);
    if (a[3]) go("firstcuboard_mc", 3);
    if (a[4]) go("firstcuboard_mc", 5);
    if (a[6]) go("firstcuboard_mc", 6);
    if (a[7]) go("passHit1_mc", 2);
    if (temp[3]) hide("vfirstkey_mc");
}

void level10::closeView(int frame) {
    std::string label = numbered("z", frame - 1);
    currentbg(label);
    // The way back is fixed by the view, not by where the player came from: "z4" is reached from
    // "z3" but pushes "bg1".
    back.push(label == "z10" ? "z8" : "bg1");
    hook(find("backbtn"), EventType::Press, "backfun", &level10::backfun);
    if (label == "z1") {  // the cupboard
        if (auto* pick = find("stobj1")) {
            offer(pick, 1);
            // offer hides a taken item but never shows one; this line also keeps item 1 hidden
            // until a1 is set.
            pick->setVisible(a[1] && !temp[1]);
        }
        hook(find("cubHit"), EventType::Press, "cubHitfn", &level10::cubHitfn);
        // Re-entry goes straight to frame 3, past frame 2, whose script hides the back button and
        // waits 200 ms.
        if (a[2]) {
            hide("cubHit");
            go("cuboard1_mc", 3);
        }
        if (a[3]) go("cuboard1_mc", 4);
        if (a[6]) go("cuboard1_mc", 7);
        // Tested after a6, so with both set the clip is sent to 6; the script of that frame in
        // Props.cpp then passes on to 7.
        if (a[4]) go("cuboard1_mc", 6);
    } else if (label == "z2") {  // the locker
        hook(find("lockerHit"), EventType::Press, "lockerHitfn", &level10::lockerHitfn);
        if (a[1]) go("locker_mc", 3);
        if (a[2]) go("firstcuboard_mc", 2);
        if (a[3]) go("firstcuboard_mc", 3);
        if (a[4]) go("firstcuboard_mc", 5);
        if (a[6]) go("firstcuboard_mc", 6);
    } else if (label == "z3") {  // the corner with the bucket
        link(find("bucketHit2"), "z4");
        // This link is the one way into "z4", so hiding it means the pieces are not armed again by
        // drag once item 2 is taken.
        if (temp[2]) hide("bucketHit2");
    } else if (label == "z4") {
        drag();
    } else if (label == "z5") {  // the inner compartment
        hook(find("inkeyHit"), EventType::Press, "inkeyHitfn", &level10::inkeyHitfn);
        if (a[4]) go("cub_mc", 3);
        if (a[5]) go("cub_mc", 4);
        if (a[6]) go("cub_mc", 5);
    } else if (label == "z7") {
        // Entering this view is what opens the gate that puzzle1::fu2 reads.
        a[8] = true;
    } else if (label == "z8") {
        offer(find("stobj5"), 5);
        link(find("pzhit1"), "z9");
        if (temp[3]) hide("key3_mc");
        if (a[7]) {
            hide("pzhit1");
            go("passwhit", 2);
        }
    } else if (label == "z10") {
        offer(find("stobj3"), 3);
    } else if (label == "z11") {  // the exit door
        // Hooked whatever the flags say; the gate a7 is tested in doorHit1fn at the press.
        hook(find("door_mc.doorHit1"), EventType::Press, "doorHit1fn", &level10::doorHit1fn);
        if (a[7]) go("passwhit", 2);
    } else if (label == "z12") {
        offer(find("stobj4"), 4);
    } else if (label == "z14") {
        link(find("numhit3"), "z7");
    } else if (label == "z15") {
        // The gate of the tile swap: puzzle2::fn22 does nothing until this view has been entered.
        a[10] = true;
        if (temp[5]) hide("stobj5");  // a picture here, never wired
        if (a[7]) go("passHit1_mc", 2);
        if (temp[3]) hide("vfirstkey_mc");
    }
}

// Pushes no way back and hides the back button, so the view is final. hjk stops the clock after
// 300 ms and the closing page follows 500 ms later, about 800 ms after entry.
void level10::endView() {
    hide("backbtn");
    a[9] = true;
    for (const char* c : {"prevhit", "nexthit", "prev_inv", "next_inv", "inventorybox1"}) hide(c);
    completeLevel(10);
    laterWhileRoom(kEndMs, [this] { hjk(); });
}

}  // namespace rooms6to10
