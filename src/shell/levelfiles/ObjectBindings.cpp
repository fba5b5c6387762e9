// The level's display objects: `level`, what it creates, and the shell's `options` and `ophide`.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/levelfiles/Bindings.h"
#include "shell/levelfiles/LevelObjects.h"

namespace shell::levelfiles {

namespace {

// Lua holds the object's id, not a pointer, so a box may outlive its object: each use looks the id
// up again through aliveObject and refuses if nothing is found.
struct ObjectBox {
    uint64_t id;  // plain data: a userdata the collector may drop without a finalizer
};

const char kObjectMeta = 0;  // registry keys: their addresses
const char kObjectCache = 0;

// What a new box or text costs the level besides its texts.
constexpr size_t kObjectCost = 512;
// What one listener costs the level.
constexpr size_t kListenerCost = 256;
// The display tree is walked by recursion (drawing, hit tests, frames): a level may nest its
// objects only so deep that no walk can run out of stack.
constexpr int kMaxDepth = 64;

// The longest text or caption a level may set, in characters.
constexpr size_t kMaxTextChars = 4096;

// A level's text, refused beyond the cap; characters are counted as UTF-8 sequences.
std::string levelText(const char* text, size_t n, const char* what) {
    size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted. "é" is C3 A9: C3
    // counts, A9 does not, so it is one character.
    for (size_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++chars;
    if (chars > kMaxTextChars)
        throw Refusal(std::string(what) + " longer than " + std::to_string(kMaxTextChars) + " characters");
    // An absent field arrives as a null pointer with length 0, so the pointer is used only when
    // there are bytes to copy.
    return n ? std::string(text, n) : std::string();
}

// Throws, so it belongs inside a guard body. The returned shared pointer keeps the object alive
// while the caller works on it, even if that work takes it out of the tree.
plat::ObjectPtr aliveObject(LevelRuntime& rt, uint64_t id) {
    auto o = Access::objectOf(rt, id);
    if (!o) throw Refusal("the display object is gone");
    return o;
}

// Raises a Lua error and does not return when the argument is no display object. It is called
// before guard, while the C++ frame holds nothing that needs a destructor.
uint64_t checkObject(lua_State* L, int idx) {
    uint64_t id = toObject(L, idx);
    if (id == 0) luaL_typeerror(L, idx, "display object");
    return id;
}

// Lua arithmetic can yield NaN or infinity, as 0/0 or 1/0 do. They are stopped here, before they
// reach the layout of the display tree.
double finite(double v) {
    if (!std::isfinite(v)) throw Refusal("a position, size or alpha must be a finite number");
    return v;
}

// "#" and exactly six hex digits: no sign, space or "0x" that a number parser would let by.
uint32_t parseColour(const char* s, size_t n) {
    // The length is tested first, so s[0] is read only when seven bytes exist.
    if (n != 7 || s[0] != '#') throw Refusal("fill must be a colour as \"#rrggbb\"");
    uint32_t v = 0;
    for (size_t i = 1; i < n; ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) throw Refusal("fill must be a colour as \"#rrggbb\"");
        // Each digit shifts the earlier ones up four bits, so "#0a10ff" becomes 0x0a10ff, with red
        // in the highest of the three bytes.
        v = v << 4 | static_cast<uint32_t>(d);
    }
    return v;
}

// A field of an argument table as plain data, valid while the value sits on the stack.
struct Field {
    // Stays LUA_TNIL for a field that was left out, which lets given() tell a missing number from
    // a 0 that the level wrote.
    int type = LUA_TNIL;
    double number = 0;
    const char* text = nullptr;
    size_t length = 0;
    bool given() const { return type != LUA_TNIL; }
    std::string string() const { return text ? std::string(text, length) : std::string(); }
};

// Pushes exactly one value per call, nil included, and does not pop it. The type must match
// exactly: the string "5" is no number here, and a number is not turned into text.
Field field(lua_State* L, int table, const char* name, int want) {
    Field f;
    f.type = lua_getfield(L, table, name);  // left on the stack, which keeps its text alive
    if (f.type == LUA_TNIL) return f;
    if (f.type != want) luaL_error(L, "field '%s' must be a %s", name, lua_typename(L, want));
    if (want == LUA_TNUMBER) f.number = lua_tonumber(L, -1);
    if (want == LUA_TSTRING) f.text = lua_tolstring(L, -1, &f.length);
    return f;
}

// The argument table of box{} and text{}: the fields they share and the two of their own.
struct ChildArgs {
    uint64_t parent;
    Field name, x, y, w, h, first, second;
};

// Checks and reads everything that can raise a Lua error before addChild enters guard. The result
// is plain data, so such an error can leave this function without skipping a destructor.
ChildArgs childSpec(lua_State* L, const char* first, int firstType, const char* second, int secondType) {
    checkRunning(L);
    uint64_t parent = checkObject(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    // Seven fields stay on the stack while the child is built, because their text pointers refer
    // to those strings. That is more than the level's own call is sure to leave room for.
    luaL_checkstack(L, 8, nullptr);
    return ChildArgs{parent,
                     field(L, 2, "name", LUA_TSTRING),
                     field(L, 2, "x", LUA_TNUMBER),
                     field(L, 2, "y", LUA_TNUMBER),
                     field(L, 2, "w", LUA_TNUMBER),
                     field(L, 2, "h", LUA_TNUMBER),
                     field(L, 2, first, firstType),
                     field(L, 2, second, secondType)};
}

// Adds what `make` builds as a child of the parent given in the call, which must be the level's own, and
// hands it to the level.
template <class Make>
int addChild(lua_State* L, const ChildArgs& args, Make make) {
    // Carries the id out of the guard body, so that pushObject, which can raise a Lua error, runs
    // after the shared pointers are released.
    uint64_t made = 0;
    guard(L, [&](LevelRuntime& rt) {
        auto parent = aliveObject(rt, args.parent);
        if (!Access::owns(rt, parent.get())) throw Refusal("only the level's own objects can take children");
        int depth = 0;
        // Counts the parent and its owned ancestors, stopping at the first object the level does
        // not own. A parent with 63 owned ancestors counts 64 and may still take a child; one
        // level deeper is refused.
        for (plat::DisplayObject* p = parent.get(); p && Access::owns(rt, p); p = p->parent()) ++depth;
        if (depth > kMaxDepth) throw Refusal("objects nested too deep");
        // The child is built, named and placed before it joins the tree. A refusal in any of these
        // steps, such as a bad colour or an infinite x, drops it and leaves the tree unchanged.
        plat::ObjectPtr child = make(rt);
        child->setName(args.name.string());
        child->setPosition(finite(args.x.number), finite(args.y.number));
        parent->addChild(child);
        made = Access::idFor(rt, child);
    });
    pushObject(L, made);
    return 1;
}

template <class T>
std::shared_ptr<T> charged(LevelRuntime& rt, size_t texts) {
    // The object takes its cost from the level's budget before the caller gives it its texts. A
    // name of 2 bytes and a caption of 10 make 512 + 12 = 524. On refusal the new object is simply
    // released.
    auto o = std::make_shared<T>(Access::platform(rt), Access::budget(rt));
    if (!o->charge.resize(kObjectCost + texts)) throw Refusal("not enough memory");
    return o;
}

// obj:box{name=, x=, y=, w=, h=, fill=, caption=}
int objBox(lua_State* L) {
    ChildArgs args = childSpec(L, "fill", LUA_TSTRING, "caption", LUA_TSTRING);
    return addChild(L, args, [&](LevelRuntime& rt) {
        auto box = charged<LevelBox>(rt, args.name.length + args.second.length);
        plat::Look look;
        // A width or height that was left out reads as 0, since Field starts its number there. A
        // missing fill keeps the default of Look.
        look.w = finite(args.w.number);
        look.h = finite(args.h.number);
        if (args.first.given()) look.fill = parseColour(args.first.text, args.first.length);
        look.outline = 0x202020;
        look.caption = levelText(args.second.text, args.second.length, "caption");
        box->setLook(std::move(look));
        return box;
    });
}

// obj:text{name=, x=, y=, w=, h=, text=, size=}
int objText(lua_State* L) {
    ChildArgs args = childSpec(L, "text", LUA_TSTRING, "size", LUA_TNUMBER);
    return addChild(L, args, [&](LevelRuntime& rt) {
        auto tf = charged<LevelText>(rt, args.name.length + args.first.length);
        // Unlike a box, a text keeps its own initial width or height when w or h is left out.
        tf->setSize(args.w.given() ? finite(args.w.number) : tf->width(),
                    args.h.given() ? finite(args.h.number) : tf->height());
        plat::TextFormat format;
        if (args.second.given()) {
            if (!(finite(args.second.number) > 0)) throw Refusal("size must be above 0");
            format.size = args.second.number;
        }
        tf->setFormat(format);
        tf->setText(levelText(args.first.text, args.first.length, "text"));
        return tf;
    });
}

// obj:child(name)
int objChild(lua_State* L) {
    checkRunning(L);
    uint64_t id = checkObject(L, 1);
    size_t n = 0;
    const char* name = luaL_checklstring(L, 2, &n);
    uint64_t found = 0;
    // Ownership is not asked for here: a level may look up children it did not create, then read
    // them or listen to them. A name that is not found gives nil, not an error.
    guard(L, [&](LevelRuntime& rt) {
        if (auto c = aliveObject(rt, id)->childPtr(std::string(name, n))) found = Access::idFor(rt, c);
    });
    if (found == 0)
        lua_pushnil(L);
    else
        pushObject(L, found);
    return 1;
}

// obj:on(event, fn): the same function for the same event on the same object is one listener.
int objOn(lua_State* L) {
    checkRunning(L);
    uint64_t id = checkObject(L, 1);
    const char* event = luaL_checkstring(L, 2);
    luaL_checktype(L, 3, LUA_TFUNCTION);
    plat::EventType type;
    if (std::strcmp(event, "press") == 0)
        type = plat::EventType::Press;
    else if (std::strcmp(event, "click") == 0)
        type = plat::EventType::Click;
    else
        return luaL_error(L, "unknown event '%s' (press or click)", event);
    char key[48];
    // The function's address makes the listener key, so the same function gives the same key
    // again. The registry reference taken below keeps the function alive, so its address cannot
    // pass to another function meanwhile.
    std::snprintf(key, sizeof key, "level:%p", lua_topointer(L, 3));
    bool known = false;
    // Asked before luaL_ref, so that a repeated call takes no second reference and no second
    // charge.
    guard(L, [&](LevelRuntime& rt) { known = aliveObject(rt, id)->hasListener(type, key); });
    if (known) return 0;
    lua_pushvalue(L, 3);
    // Sits between the two guard calls because luaL_ref can itself raise a Lua error. The second
    // guard therefore looks the object up again.
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    guard(L, [&](LevelRuntime& rt) {
        auto obj = aliveObject(rt, id);
        auto charge = std::make_shared<Charge>(Access::budget(rt));
        if (!charge->resize(kListenerCost)) throw Refusal("not enough memory");
        // The handler holds the runtime weakly: once the runtime is gone the handler does nothing,
        // and the handler does not keep it alive. The captured charge lasts as long as the handler
        // does.
        std::weak_ptr<LevelRuntime> weak = Access::weak(rt);
        obj->on(type, key, [weak, ref, id, charge](plat::Event&) {
            if (auto r = weak.lock()) Access::invoke(*r, ref, id, false);
        });
        // For an object the level does not own, the runtime is also told the event type and key,
        // which together name this listener.
        if (!Access::owns(rt, obj.get())) Access::addForeign(rt, obj, type, key);
    });
    return 0;
}

// obj:remove()
int objRemove(lua_State* L) {
    checkRunning(L);
    uint64_t id = checkObject(L, 1);
    guard(L, [&](LevelRuntime& rt) {
        auto obj = aliveObject(rt, id);
        if (!Access::owns(rt, obj.get())) throw Refusal("only the level's own objects can be removed");
        obj->removeFromParent();
    });
    return 0;
}

int objIndex(lua_State* L) {
    checkRunning(L);
    uint64_t id = checkObject(L, 1);
    // Numbers are turned away before lua_tostring, which would convert them. Returning no values
    // makes the read yield nil.
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    const char* key = lua_tostring(L, 2);
    Reading r;
    guard(L, [&](LevelRuntime& rt) {
        auto o = aliveObject(rt, id);
        // On a text field "text" reads its string, so the method of the same name is found only on
        // other objects. Reading works for every TextField, while writing asks for a LevelText
        // that the level owns.
        auto* tf = dynamic_cast<plat::TextField*>(o.get());
        std::string_view k(key);
        if (k == "name") {
            r.text(rt, o->name());
        } else if (k == "x" || k == "y" || k == "alpha") {
            r.number(k == "x" ? o->x() : k == "y" ? o->y() : o->alpha());
        } else if (k == "visible") {
            r.flag(o->visible());
        } else if (k == "text" && tf) {
            r.text(rt, tf->text());
        } else {
            static const std::pair<const char*, lua_CFunction> methods[] = {
                {"box", objBox}, {"text", objText}, {"child", objChild}, {"on", objOn}, {"remove", objRemove}};
            for (auto& [name, f] : methods)
                if (k == name) r.function(f);
        }
    });
    // The guard body only records the answer in r. Pushing it can raise a Lua error, so it waits
    // until the object's shared pointer is gone.
    r.push(L);
    return 1;
}

int objNewIndex(lua_State* L) {
    checkRunning(L);
    uint64_t id = checkObject(L, 1);
    const char* key = luaL_checkstring(L, 2);
    // The value is unpacked into plain locals here, and judged inside guard, where the message
    // depends on the field being written.
    int type = lua_type(L, 3);
    double number = type == LUA_TNUMBER ? lua_tonumber(L, 3) : 0;
    bool flag = lua_toboolean(L, 3);
    size_t n = 0;
    const char* text = type == LUA_TSTRING ? lua_tolstring(L, 3, &n) : nullptr;
    guard(L, [&](LevelRuntime& rt) {
        auto o = aliveObject(rt, id);
        std::string_view k(key);
        auto numberValue = [&] {
            if (type != LUA_TNUMBER) throw Refusal("field '" + std::string(k) + "' takes a number");
            return finite(number);
        };
        if (k == "x") {
            o->setX(numberValue());
        } else if (k == "y") {
            o->setY(numberValue());
        } else if (k == "alpha") {
            o->setAlpha(numberValue());
        } else if (k == "visible") {
            if (type != LUA_TBOOLEAN) throw Refusal("field 'visible' takes true or false");
            o->setVisible(flag);
        } else if (k == "text" && dynamic_cast<LevelText*>(o.get()) && Access::owns(rt, o.get())) {
            if (!text) throw Refusal("field 'text' takes a string");
            auto* tf = static_cast<LevelText*>(o.get());
            std::string value = levelText(text, n, "text");
            // The new charge is the object's whole cost, not an addition, so the name is counted
            // again. It is taken before setText: when it is refused, the old text stays.
            if (!tf->charge.resize(kObjectCost + tf->name().size() + n)) throw Refusal("not enough memory");
            tf->setText(std::move(value));
        } else if (k == "name") {
            throw Refusal("field 'name' is read only");
        } else {
            throw Refusal("no field '" + std::string(k) + "' to write");
        }
    });
    return 0;
}

}  // namespace

void Reading::push(lua_State* L) const {
    switch (kind_) {
        case Kind::Nil: lua_pushnil(L); break;
        case Kind::Boolean: lua_pushboolean(L, flag_); break;
        case Kind::Number: lua_pushnumber(L, number_); break;
        case Kind::Integer: lua_pushinteger(L, static_cast<lua_Integer>(number_)); break;
        case Kind::Text: {
            // The text waits in the runtime's scratch string, so it must be pushed before anything
            // else writes there. Lua makes its own copy.
            const std::string& s = Access::scratch(Access::of(L));
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        case Kind::Object: pushObject(L, object_); break;
        case Kind::Function: lua_pushcfunction(L, function_); break;
    }
}

int raiseScratch(lua_State* L) {
    LevelRuntime& rt = Access::of(L);
    // Puts the position in the level file in front of the message. The text is in the runtime and
    // not in a local string, since lua_error leaves without running destructors.
    luaL_where(L, 1);
    const std::string& s = Access::scratch(rt);
    if (s.empty())
        lua_pushliteral(L, "internal error");
    else
        lua_pushlstring(L, s.data(), s.size());
    lua_concat(L, 2);
    return lua_error(L);
}

void checkRunning(lua_State* L) {
    if (Access::ended(Access::of(L))) luaL_error(L, "the level has ended");
}

void pushObject(lua_State* L, uint64_t id) {
    luaL_checkstack(L, 3, nullptr);
    // One id gives the same userdata while the level still holds it, so two reads of one object
    // compare equal in Lua and can serve as one table key.
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kObjectCache);
    auto key = static_cast<lua_Integer>(id);
    if (lua_rawgeti(L, -1, key) == LUA_TUSERDATA) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    auto* box = static_cast<ObjectBox*>(lua_newuserdatauv(L, sizeof(ObjectBox), 0));
    box->id = id;
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kObjectMeta);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, key);
    lua_remove(L, -2);
}

uint64_t toObject(lua_State* L, int idx) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, idx));
    // lua_touserdata also answers for userdata of other kinds, so the id is read only after the
    // metatable proves the box is ours. The result 0 means no display object, and the stack is
    // left as it was.
    if (!box || !lua_getmetatable(L, idx)) return 0;
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kObjectMeta);
    bool ours = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return ours ? box->id : 0;
}

void lockedMetatable(lua_State* L, lua_CFunction index, lua_CFunction newIndex, const char* locked) {
    lua_pushcfunction(L, index);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, newIndex);
    lua_setfield(L, -2, "__newindex");
    lua_pushstring(L, locked);
    // With this field set, getmetatable in a level returns the string instead of the table, and
    // setmetatable raises an error.
    lua_setfield(L, -2, "__metatable");
}

void openObjects(lua_State* L) {
    lua_newtable(L);  // one userdata per object while the level holds it
    lua_newtable(L);
    // Weak values let the collector drop a box that only the cache still refers to; pushObject
    // then makes a new one with the same id. Both registry entries must exist before the first
    // pushObject.
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kObjectCache);

    lua_newtable(L);
    lockedMetatable(L, objIndex, objNewIndex, "display object");
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kObjectMeta);
}

}  // namespace shell::levelfiles
