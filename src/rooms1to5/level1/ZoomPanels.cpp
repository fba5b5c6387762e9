// The five zoom panels: a close-up that opens when its item is selected, while no other is open.
#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::numbered;

namespace {

struct ZoomPanel {
    int item;
    const char* panel;
    const char* closeButton;
    const char* closeHandler;
};

// In the order of their close handlers close1func..close5func.
const ZoomPanel kPanels[] = {
    {0, "", "", ""},
    {15, "pan3_mc", "close2_mc", "close1func"},
    {9, "pan_mc", "close_mc", "close2func"},
    {11, "pan2_mc", "close1_mc", "close3func"},
    {7, "pan4_mc", "close3_mc", "close4func"},
    {10, "pan5_mc", "close4_mc", "close5func"},
};

}  // namespace

// Gives the row of kPanels for an item, or 0 for an item without a panel: item 9 gives 2, item 3
// gives 0. The search starts at 1 because row 0 is only a filler.
int level1::panelOf(int item) {
    for (int j = 1; j <= 5; ++j)
        if (kPanels[j].item == item) return j;
    return 0;
}

void level1::openPanel(int item) {
    int j = panelOf(item);
    if (j == 0) return;
    const auto& zp = kPanels[j];
    show("panelStop_mc");
    setOphide(true);
    hide("storagedevice." + numbered("obj", item));  // its slot stays taken
    if (item == 15 || item == 9) strip.move_inv();
    auto* panel = find(zp.panel);
    if (!panel) return;
    panel->setVisible(true);
    panel->setPosition(580, 330);
    // Nothing is held while the panel opens, so hitobject ignores use targets until another item
    // is selected.
    dummy.reset();
    // Keeps selectfun from opening a second panel until closefunc clears it.
    panelvar1 = true;
    // Stays set when the panel closes; PanelLock accepts its code only from then on.
    if (item == 11) panelvar3 = true;
    if (auto* b = panel->child(zp.closeButton)) {
        b->setHandCursor(true);
        // Captures j by value, since the click comes long after this call has returned.
        b->on(plat::EventType::Click, zp.closeHandler, handler([this, j](plat::Event&) { closefunc(j); }));
    }
}

void level1::closefunc(int j) {
    if (j < 1 || j > 5) return;
    const auto& zp = kPanels[j];
    dummy.reset();
    hide("panelStop_mc");
    // The panel is moved away, not hidden; openPanel sets its position again.
    if (auto* panel = find(zp.panel)) panel->setPosition(414, 1100);
    setOphide(false);
    // An item that left the strip while its panel was open stays gone.
    if (inStrip(zp.item)) show("storagedevice." + numbered("obj", zp.item));
    panelvar1 = false;
    // The icon now catches up with what was done inside the panel: an item whose content was
    // picked leaves the strip, otherwise its icon shows the progress.
    switch (zp.item) {
        case 15:
            if (th[16]) removeItem(15);
            if (use[2]) go("storagedevice.obj15", 4);
            break;
        case 9:
            if (th[12]) removeItem(9);
            if (panopen) go("storagedevice.obj9", 3);
            break;
        case 11: go("storagedevice.obj11", 2); break;
        case 7:
            if (use[6]) go("storagedevice.obj7", 2);
            break;
        case 10:
            if (th[18]) {
                removeItem(10);
            } else {
                // Used flags 3 to 5 stand for the sockets one by one: with only use[4] set, just
                // s2_mc changes, and the whole icon goes to frame 3 once all three are set.
                if (use[3]) go("storagedevice.obj10.s1_mc", 2);
                if (use[4]) go("storagedevice.obj10.s2_mc", 2);
                if (use[5]) go("storagedevice.obj10.s3_mc", 2);
                if (use[3] && use[4] && use[5]) go("storagedevice.obj10", 3);
            }
            break;
        default: break;
    }
    fillnull();
}

}  // namespace rooms1to5
