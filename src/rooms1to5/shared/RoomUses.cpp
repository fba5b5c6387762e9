// Use targets, click-once targets and targets of several places. A wrong item, or none, changes
// nothing and the held item stays held. Every delayed step runs in the room's scope and sets its
// flag first; it moves its clip only while a view that holds the clip is shown.
#include "platform/display/Names.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

void Room25::useTarget(const UseRow& row) {
    if (row.item > 0) {
        if (!takeHeld(row.item)) return;
    } else if (row.flag && flagOn(row.flag)) {
        if (row.clearsGlows) fillnull();
        return;
    }
    // A click-once target without a delayed step is marked before its clip moves, so that the
    // clip's frame script already finds it open.
    if (row.item == 0 && row.later == 0) setFlag(row.flag);
    if (row.hidesBack) hide("back_btn");
    go(row.clip, row.now);
    if (row.later > 0) {
        laterWhileRoom(kStep25Ms, [&r = *this, row = &row] {
            r.setFlag(row->flag);
            if (auto* t = r.findAs<plat::Timeline>(row->clip))
                t->gotoAndStop(row->later);
            else if (row->endIfGone)
                r.showView("end");
            if (row->advertLater) r.advert();
        });
    }
    if (row.clearsGlows) fillnull();
}

void Room25::placePress(const PlaceSet& set, plat::Event& e) {
    int k = plat::numberAfter(e.currentTarget->name(), "s").value_or(0);
    for (const auto& p : set.places) {
        if (p.number != k || flagOn(p.flag) || !takeHeld(p.item)) continue;
        setFlag(p.flag);
        if (set.filledFrame == kOpaque)
            e.currentTarget->setAlpha(1);
        else if (auto* t = dynamic_cast<plat::Timeline*>(e.currentTarget))
            t->gotoAndStop(set.filledFrame);
    }
    laterWhileRoom(kStep25Ms, [&r = *this, s = &set] {
        bool all = true;
        for (const auto& p : s->places) all = all && r.flagOn(p.flag);
        if (all) s->whenAll(r);
        if (s->clearsGlowsAfterCheck) r.fillnull();
    });
}

}  // namespace rooms1to5
