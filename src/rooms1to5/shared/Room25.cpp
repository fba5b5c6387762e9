#include "rooms1to5/shared/Room25.h"

#include "shell/Mainclass.h"

namespace rooms1to5 {

namespace {

// A member of a flag family by its name: the prefix and a number the family holds.
template <int N>
bool* member(plat::Family<bool, N>& family, std::string_view name, std::string_view prefix) {
    int k = plat::numberAfter(name, prefix).value_or(0);
    return family.holds(k) ? &family[k] : nullptr;
}

}  // namespace

Room25::Room25(plat::Platform& platform, const RoomTable& table) : roomkit::Room(platform), table_(table) {
    for (int f = 1; f <= static_cast<int>(table_.views.size()); ++f) addFrameScript(f, [this, f] { viewScript(f); });
}

Room25::~Room25() = default;

bool* Room25::flag(std::string_view name) {
    if (name == "panel") return &panel;
    if (name == "gamestart") return &gamestart;
    if (name == "ini") return &ini;
    if (name == "m1") return &m1;
    if (name == "m2") return &m2;
    if (name.starts_with("ph")) return member(ph, name, "ph");
    if (name.starts_with("mi")) return member(mi, name, "mi");
    if (name.starts_with("gn")) return table_.countedItem ? member(gn, name, "gn") : nullptr;
    if (name.starts_with("n")) return member(n, name, "n");
    if (name.starts_with("h")) return member(h, name, "h");
    return nullptr;
}

bool Room25::flagOn(std::string_view names) {
    while (true) {
        auto plus = names.find('+');
        auto name = names.substr(0, plus);
        bool negated = name.starts_with('!');
        bool* f = flag(negated ? name.substr(1) : name);
        if (!f || *f == negated) return false;
        if (plus == std::string_view::npos) return true;
        names.remove_prefix(plus + 1);
    }
}

void Room25::showView(std::string_view label) {
    std::string l(label);
    int f = frameOf(l);
    if (f == 0) return;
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

plat::Handler Room25::handlerFor(const char* name) {
    std::weak_ptr<plat::DisplayObject> me = weak();
    auto call = [me](auto fn) -> plat::Handler {
        return [me, fn](plat::Event& e) {
            if (auto r = me.lock()) fn(static_cast<Room25&>(*r), e);
        };
    };
    std::string_view wanted = name;
    if (wanted == "addfun") return call([](Room25& r, plat::Event& e) { r.addfun(e); });
    if (wanted == "greenfun") return call([](Room25& r, plat::Event& e) { r.greenfun(e); });
    if (wanted == "zoomshot2") return call([](Room25& r, plat::Event& e) { r.zoomshot2(e); });
    for (const auto& u : table_.uses)
        if (wanted == u.handler) return call([row = &u](Room25& r, plat::Event&) { r.useTarget(*row); });
    for (const auto& s : table_.places) {
        bool named = wanted == s.handler;
        for (const auto& p : s.places) named = named || (p.handler && wanted == p.handler);
        if (named) return call([set = &s](Room25& r, plat::Event& e) { r.placePress(*set, e); });
    }
    for (const auto& own : table_.handlers)
        if (wanted == own.name) return call(own.fn);
    return {};
}

}  // namespace rooms1to5
