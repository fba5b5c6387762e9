// The views of a room of levels 2 to 5: the start step, the hot spots, the back stack, the
// restores from the flags on every entry, and the end view's level-complete calls.
#include "platform/display/Names.h"
#include "rooms1to5/shared/Room25.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::EventType;

namespace {

constexpr int64_t kBackMs = 100;

// A one-based table of view labels: the entry for n, or null outside the table.
const char* entry(const std::vector<const char*>& table, int n) {
    return n >= 1 && n < static_cast<int>(table.size()) ? table[n] : nullptr;
}

}  // namespace

void Room25::viewScript(int frame) {
    const ViewRow& row = table_.views[frame - 1];
    std::string_view label = row.label;
    if (label == "pg1") return mainView(row);
    if (label == "end") return endView();
    closeView(row);
}

void Room25::mainView(const ViewRow& row) {
    initfunction1();
    stop();
    hide("panel_mc");
    pgappFunc("pg1");
    hook(find("next_inv"), EventType::Press, "movenext_inv", &Room25::movenext_inv);
    hook(find("prev_inv"), EventType::Press, "moveprev_inv", &Room25::moveprev_inv);
    for (const auto& hk : row.hooks) hook(hk.path, hk.handler);
    restore(row.restores);
    if (row.extra) row.extra(*this);
}

void Room25::initfunction1() {
    fun1();
    if (table_.ophideEveryStart) setOphide(false);
    if (gamestart) return;
    hide("panel_mc");
    if (auto* s = shell()) s->startClock(table_.level);
    hide("invent_mc");
    gamestart = true;
    if (!table_.ophideEveryStart) setOphide(false);
    if (!ini) {
        strip.cacheHomes();
        ini = true;
    }
    for (int k = 1; k <= table_.items; ++k)
        hook(find("inventory." + plat::numbered("obj", k)), EventType::Press, "inventobjfun", &Room25::inventobjfun);
}

void Room25::fun1() {
    for (int k = 1; k <= table_.hotSpots; ++k)
        hook(child(plat::numbered("hit", k)), EventType::Press, "startfun1", &Room25::startfun1);
}

void Room25::closeView(const ViewRow& row) {
    if (row.back) back.push(row.back);
    pgappFunc(row.label);
    hook(find("back_btn"), EventType::Click, "back_fun", &Room25::back_fun);
    setFlag(row.sets);
    for (int k : row.spots) hook(plat::numbered("hits", k), "zoomshot2");
    for (const auto& hk : row.hooks) hook(hk.path, hk.handler);
    restore(row.restores);
    if (row.extra) row.extra(*this);
}

void Room25::restore(const std::vector<Restore>& rows, plat::DisplayObject* under) {
    for (const auto& r : rows) {
        if (!flagOn(r.flag)) continue;
        plat::DisplayObject* o = under ? (*r.path ? under->find(r.path) : under) : find(r.path);
        if (!o) continue;
        if (r.frame == kHide)
            o->setVisible(false);
        else if (r.frame == kOpaque)
            o->setAlpha(1);
        else if (auto* t = dynamic_cast<plat::Timeline*>(o))
            t->gotoAndStop(r.frame);
    }
}

void Room25::startfun1(plat::Event& e) {
    if (const char* to = entry(table_.bg1array, plat::numberAfter(e.currentTarget->name(), "hit").value_or(0)))
        showView(to);
}

void Room25::zoomshot2(plat::Event& e) {
    if (const char* to = entry(table_.zoomarray, plat::numberAfter(e.currentTarget->name(), "hits").value_or(0)))
        showView(to);
}

void Room25::back_fun(plat::Event&) {
    laterWhileRoom(kBackMs, [this] { back1func(); });
}

// A back that falls due with the button hidden (the main view, an animation), a panel open or
// the level over does nothing: it would pop a label that belongs to no view shown.
void Room25::back1func() {
    auto* b = find("back_btn");
    if (!b || !b->visible() || panel || currentLabel() == "end") return;
    if (auto to = back.pop()) showView(*to);
}

void Room25::pgappFunc(std::string_view label) {
    if (auto* b = find("back_btn")) b->setVisible(label != "pg1");
}

void Room25::endView() {
    if (!completeLevel(table_.level)) return;
    laterWhileRoom(table_.endDelay, [this] {
        if (auto* room = roomkit::currentRoom<Room25>(platform())) room->tweeningFunc();
    });
}

void Room25::tweeningFunc() {
    if (auto* s = shell()) s->showPage("escapepage");
}

}  // namespace rooms1to5
