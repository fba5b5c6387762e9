/*
 * Turns the names written in a room's table into flags and handlers of the running room. The
 * constructor gives each view row a frame script; hook looks a handler name up through handlerFor
 * and answerTo, while flagOn and setFlag go through flag. The same answerTo serves checkHandlers,
 * so a name that passes at registration is one that hook can resolve. The table is held by
 * reference and must outlive the room.
 */
#include "rooms1to5/shared/Room25.h"

#include "platform/layout/Library.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

namespace {

// A member of a flag family by its name: the prefix and a number the family holds.
template <int N>
bool* member(plat::Family<bool, N>& family, std::string_view name, std::string_view prefix) {
    // A name without a number becomes 0, which a one-based family does not hold, so "nx" gives
    // null rather than a wrong member.
    int k = plat::numberAfter(name, prefix).value_or(0);
    return family.holds(k) ? &family[k] : nullptr;
}

}  // namespace

Room25::Room25(plat::Platform& platform, const RoomTable& table)
    : roomkit::Room(platform),
      strip(*this, {"inventory", "next_inv", "prev_inv", "next_hit", "prev_hit"}, table.items, kStrip25),
      table_(table) {
    for (int f = 1; f <= static_cast<int>(table_.views.size()); ++f) addFrameScript(f, [this, f] { viewScript(f); });
}

Room25::~Room25() = default;

bool* Room25::flag(std::string_view name) {
    if (name == "panel") return &panel;
    if (name == "gamestart") return &gamestart;
    if (name == "ini") return &ini;
    if (name == "m1") return &strip.m1;
    if (name == "m2") return &strip.m2;
    if (name.starts_with("ph")) return member(ph, name, "ph");
    if (name.starts_with("mi")) return member(mi, name, "mi");
    // Rooms without the counted item answer to no gn name, though the family exists in each
    // Room25.
    if (name.starts_with("gn")) return table_.countedItem ? member(gn, name, "gn") : nullptr;
    if (name.starts_with("n")) return member(n, name, "n");
    if (name.starts_with("h")) return member(h, name, "h");
    return nullptr;
}

void Room25::setFlag(const char* name) {
    if (bool* f = name ? flag(name) : nullptr) *f = true;
}

bool Room25::flagOn(std::string_view names) {
    while (true) {
        auto plus = names.find('+');
        auto name = names.substr(0, plus);
        bool negated = name.starts_with('!');
        bool* f = flag(negated ? name.substr(1) : name);
        // With "!ph18+ph14", ph18 false and ph14 true, neither name fails and the result is true;
        // once ph18 is set, the first name ends it. An unknown name fails even after '!'.
        if (!f || *f == negated) return false;
        if (plus == std::string_view::npos) return true;
        names.remove_prefix(plus + 1);
    }
}

void Room25::showView(std::string_view label) {
    std::string l(label);
    int f = frameOf(l);
    if (f == 0) return;
    // Already on this frame, so the script is called directly to set the view up again.
    if (f == currentFrame())
        viewScript(f);
    else
        gotoAndStop(f);
}

void Room25::offer(plat::DisplayObject* pickClip, int k) {
    if (!pickClip) return;
    hook(pickClip, plat::EventType::Press, "addfun", &Room25::addfun);
    if (n[k]) pickClip->setVisible(false);
}

bool Room25::takeHeld(int k) {
    bool* held = flag(plat::numbered("h", k));
    if (!held || !*held) return false;
    *held = false;
    // The request comes before moveinventory, which serves it: takeHeld(12) clears h12, sets mi12
    // and then has item 12 removed.
    if (bool* req = flag(plat::numbered("mi", k))) *req = true;
    moveinventory();
    return true;
}

bool Room25::isZoomItem(int k) const {
    for (const auto& p : table_.panels)
        if (p.item == k) return true;
    return false;
}

void Room25::hook(std::string_view path, const char* handler) {
    auto* o = find(path);
    if (!o) return;
    auto fn = handlerFor(handler);
    if (!fn) return;
    o->setHandCursor(true);
    o->on(plat::EventType::Press, handler, std::move(fn));
}

Room25::Answer Room25::answerTo(const RoomTable& table, std::string_view name) {
    // Built-in names are matched first, so a table row cannot replace them.
    if (name == "addfun") return [](Room25& r, plat::Event& e) { r.addfun(e); };
    if (name == "greenfun") return [](Room25& r, plat::Event& e) { r.greenfun(e); };
    if (name == "zoomshot2") return [](Room25& r, plat::Event& e) { r.zoomshot2(e); };
    // The answer keeps a pointer to the table's row, so the table must not move or die while a
    // handler is hooked.
    for (const auto& u : table.uses)
        if (name == u.handler) return [row = &u](Room25& r, plat::Event&) { r.useTarget(*row); };
    for (const auto& s : table.places) {
        bool named = name == s.handler;
        for (const auto& p : s.places) named = named || (p.handler && name == p.handler);
        if (named) return [set = &s](Room25& r, plat::Event& e) { r.placePress(*set, e); };
    }
    for (const auto& own : table.handlers)
        if (name == own.name) return own.fn;
    return {};
}

plat::Handler Room25::handlerFor(const char* name) {
    auto answer = answerTo(table_, name);
    if (!answer) return {};
    return handler([this, answer = std::move(answer)](plat::Event& e) { answer(*this, e); });
}

bool Room25::answers(const RoomTable& table, std::string_view handler) { return bool(answerTo(table, handler)); }

void Room25::checkHandlers(const RoomTable& table, const std::string& roomName) {
    auto check = [&](const char* name, const std::string& where) {
        // A null name has to fail before answers is called, since a string_view cannot be built
        // from a null pointer.
        if (name && answers(table, name)) return;
        throw plat::RegistryError(roomName + ": " + where + " hooks \"" + (name ? name : "") +
                                  "\", which the room does not answer to");
    };
    for (const auto& v : table.views)
        for (const auto& h : v.hooks) check(h.handler, std::string("view \"") + v.label + "\"");
    for (const auto& p : table.panels)
        for (const auto& part : p.parts) check(part.handler, std::string("panel \"") + p.panel + "\"");
}

}  // namespace rooms1to5
