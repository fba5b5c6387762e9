/*
 * Answers what a script asks about the running game. resolve() walks a dotted path to an object,
 * and read() and aim() build on it, for a property's value and for a point to press; `$` members
 * skip the path and come from the shell's member table. Values leave as a Reading, whose text is
 * printed and whose number, when set, lets holds() compare numerically. Failed lookups return null
 * or nothing with a reason in `why`, which must not be null.
 */
#include "app/Inspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <sstream>
#include <typeinfo>
#include <variant>

#include "app/Numbers.h"
#include "shell/MemberTable.h"

namespace app {

namespace {

// Only num() fills in the number; a flag stays text, so a condition on it has to say "true" or
// "false".
Reading flag(bool b) { return Reading{b ? "true" : "false", std::nullopt}; }
Reading num(double v) { return Reading{formatNumber(v), v}; }

Reading ofValue(const shell::Value& v) {
    struct Visit {
        Reading operator()(std::monostate) const { return Reading{"null", std::nullopt}; }
        Reading operator()(bool b) const { return flag(b); }
        Reading operator()(double d) const { return num(d); }
        Reading operator()(const std::string& s) const { return Reading{s, std::nullopt}; }
        // An object reads as its name, so a script can compare a member that holds an object with
        // that name, or with "null" when it is empty.
        Reading operator()(const plat::ObjectPtr& o) const {
            return Reading{o ? (o->name().empty() ? "(unnamed)" : o->name()) : "null", std::nullopt};
        }
    };
    return std::visit(Visit{}, v);
}

// The symbol an object was made from, else its class.
std::string kindOf(const plat::DisplayObject& o) {
    if (auto* t = dynamic_cast<const plat::Timeline*>(&o); t && t->symbol()) return t->symbol()->name;
    int status = 0;
    const char* mangled = typeid(o).name();
    // __cxa_demangle returns memory from malloc, hence free as the deleter. If it fails, the
    // mangled name is shown instead.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : mangled;
    auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

// A text that is wholly a number also counts as one, so a text field showing "050" equals 50. If
// either side is no number, the texts must match exactly, and != is the plain opposite.
bool holds(const Condition& c, const Reading& r) {
    auto want = parseNumber(c.value);
    auto have = r.number ? r.number : parseNumber(r.text);
    bool same = want && have ? sameNumber(*want, *have) : r.text == c.value;
    return c.op == Op::Eq ? same : !same;
}

bool shown(const plat::DisplayObject& o) {
    for (const plat::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    if (!o.onStage()) return false;
    const auto screen = plat::Rect::of(0, 0, plat::Stage::kWidth, plat::Stage::kHeight);
    // Any overlap with the screen is enough, so an object partly past the edge is shown. One
    // without area is judged by its origin, the point aim() would use.
    plat::Rect b = o.boundsIn(nullptr);
    if (b.empty) return screen.contains(o.localToGlobal({0, 0}));
    return b.intersects(screen);
}

// Null when there is no game or it has no member table. The pointer does not keep the game alive,
// so use it at once and do not store it.
shell::MemberTable* Inspector::members() const {
    auto g = platform_.game.lock();
    return dynamic_cast<shell::MemberTable*>(g.get());
}

plat::ObjectPtr Inspector::resolve(const std::string& path, std::string* why) const {
    auto fail = [&](const std::string& reason) {
        *why = reason;
        return plat::ObjectPtr{};
    };
    std::vector<std::string> segs;
    std::istringstream in(path);
    // getline yields no empty piece after a final dot, so "a." is read as "a", while ".a" starts
    // with an empty piece and is refused below.
    for (std::string s; std::getline(in, s, '.');) segs.push_back(s);
    if (segs.empty() || segs.front().empty()) return fail("empty path");

    plat::ObjectPtr at;
    // `next` is the first piece still to be looked up. "stage.a" starts at the stage with 1, while
    // "coml.comlevel" starts at the game object with 0, since "coml" is itself a child.
    std::size_t next = 1;
    if (segs[0] == "stage") {
        at = platform_.stage;
    } else if (segs[0] == "bgClip") {
        auto* m = members();
        auto v = m ? m->getMember("bgClip") : std::nullopt;
        // No shell, no such member, a value that is not an object and a null object all end in the
        // same message.
        auto* room = v ? std::get_if<plat::ObjectPtr>(&*v) : nullptr;
        if (!room || !*room) return fail("no object at '" + path + "': the shell's bgClip holds no room");
        at = *room;
    } else {
        auto game = platform_.game.lock();
        if (!game) return fail("no object at '" + path + "': there is no shell");
        next = 0;
        at = game;
    }
    // The part of the path found so far, kept for the message: if "a.b.c" fails at "c", it says
    // that 'a.b' has no such child.
    std::string walked = next == 1 ? segs[0] : "";
    for (std::size_t i = next; i < segs.size(); ++i) {
        auto c = at->childPtr(segs[i]);
        if (!c) {
            std::string owner = walked.empty() ? "the shell" : "'" + walked + "'";
            return fail("no object at '" + path + "': " + owner + " has no child '" + segs[i] + "'");
        }
        at = std::move(c);
        walked = walked.empty() ? segs[i] : walked + "." + segs[i];
    }
    return at;
}

std::optional<Reading> Inspector::read(const Subject& s, std::string* why) const {
    if (s.member) {
        auto* m = members();
        if (!m) {
            *why = "there is no shell to ask for $" + s.path;
            return std::nullopt;
        }
        auto v = m->getMember(s.path);
        if (!v) {
            *why = "the shell has no member $" + s.path;
            return std::nullopt;
        }
        return ofValue(*v);
    }
    // The reason is held back because for `exists` a missing object is an answer, false, and not a
    // failure.
    std::string missing;
    auto o = resolve(s.path, &missing);
    if (s.prop == Prop::Exists) return flag(o != nullptr);
    if (!o) {
        *why = missing;
        return std::nullopt;
    }
    switch (s.prop) {
        case Prop::Exists: break;
        case Prop::Visible: return flag(o->visible());
        case Prop::Shown: return flag(shown(*o));
        case Prop::Frame: return num(o->currentFrame());
        case Prop::Label: return Reading{o->currentLabel(), std::nullopt};
        case Prop::X: return num(o->x());
        case Prop::Y: return num(o->y());
        case Prop::Alpha: return num(o->alpha());
        case Prop::ScaleX: return num(o->scaleX());
        case Prop::ScaleY: return num(o->scaleY());
        case Prop::Glow: return flag(o->glow().has_value());
        case Prop::Cursor: return flag(o->handCursor());
        case Prop::Text: {
            auto* t = dynamic_cast<plat::TextField*>(o.get());
            if (!t) {
                *why = "'" + s.path + "' is not a text field";
                return std::nullopt;
            }
            return Reading{t->text(), std::nullopt};
        }
    }
    return flag(true);
}

// Visibility and the screen's edge are not looked at here; Driver::pointer() tests the edge
// itself.
std::optional<plat::Point> Inspector::aim(const std::string& path, std::string* why) const {
    auto o = resolve(path, why);
    if (!o) return std::nullopt;
    plat::Rect b = o->boundsIn(nullptr);
    // An object with no area of its own (a bare marker) is aimed at by its origin.
    return b.empty ? o->localToGlobal({0, 0}) : b.centre();
}

void Inspector::tree(std::ostream& out, const plat::DisplayObject& root, const std::string& rootName) const {
    // A struct, so that line() can call itself: each object comes before its children, two spaces
    // deeper per level.
    struct Walk {
        std::ostream& out;
        void line(const plat::DisplayObject& o, const std::string& name, int depth) const {
            out << std::string(depth * 2, ' ') << name << ' ' << kindOf(o) << " frame=" << o.currentFrame() << '/'
                << o.totalFrames();
            if (auto l = o.currentLabel(); !l.empty()) out << " label=" << l;
            out << " x=" << formatNumber(o.x()) << " y=" << formatNumber(o.y())
                << " visible=" << (o.visible() ? "true" : "false") << " alpha=" << formatNumber(o.alpha());
            if (auto* t = dynamic_cast<const plat::TextField*>(&o)) out << " text=\"" << t->text() << '"';
            out << '\n';
            for (const auto& c : o.children()) line(*c, c->name().empty() ? "(unnamed)" : c->name(), depth + 1);
        }
    };
    Walk{out}.line(root, rootName, 0);
}

}  // namespace app
