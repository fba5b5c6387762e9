// Zoom panels: a close-up that opens over the backdrop `panel_mc` when its item is selected while
// no panel is open. Panels live as long as the room and keep what happens in them.
#include "platform/display/Names.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

namespace {

constexpr double kPanelX = 590.6, kPanelY = 356;

}  // namespace

void Room25::openPanel(int k) {
    const PanelRow* row = nullptr;
    for (const auto& p : table_.panels)
        if (p.item == k) row = &p;
    if (!row) return;
    h[k] = true;
    panel = true;
    show("panel_mc");
    auto* pan = find(row->panel);
    if (pan) pan->setVisible(true);
    hide("inventory." + plat::numbered("obj", k));
    setOphide(true);
    if (pan) pan->setPosition(kPanelX, kPanelY);
    for (const auto& part : row->parts)
        if (!flagOn(part.flag)) hook(part.path, part.handler);
    if (!pan) return;
    if (auto* b = pan->child(row->close)) {
        int j = static_cast<int>(row - table_.panels.data());
        b->setHandCursor(true);
        b->on(plat::EventType::Press, row->closeHandler, handler([this, j](plat::Event&) { closefunc(j); }));
    }
}

// j is the panel's row in the room's table.
void Room25::closefunc(int j) {
    if (j < 0 || j >= static_cast<int>(table_.panels.size())) return;
    const PanelRow& row = table_.panels[j];
    // The rooms whose closes clear the glows hide the cover at every press; the other at the close.
    if (table_.clearsGlows) setOphide(false);
    bool closes = h[row.item];
    for (const char* f : row.closesOn) closes = closes || flagOn(f);
    if (closes) {
        if (!table_.clearsGlows) setOphide(false);
        panel = false;
        hide("panel_mc");
        hide(row.panel);
        // A solve can take the item out of the strip while its panel is open: then its icon
        // stays hidden and there is nothing left to remove.
        if (inStrip(row.item)) {
            auto* iconClip = find("inventory." + plat::numbered("obj", row.item));
            if (iconClip) {
                iconClip->setVisible(true);
                restore(row.icon, iconClip);
            }
            if (row.emptiedBy && flagOn(row.emptiedBy)) {
                mi[row.item] = true;
                moveinventory();
            }
        }
    }
    if (table_.clearsGlows) fillnull();
}

}  // namespace rooms1to5
