// `shell`: the shell's members by name. Fields read as values, operations are called, and
// nothing can be written.
#include <cmath>

#include "shell/levelfiles/Bindings.h"

namespace shell::levelfiles {

namespace {

// Of the shell's objects, a level reaches only these two.
bool shownToLevels(const std::string& name) { return name == "options" || name == "ophide"; }

// The operations a level file may call; of the numbered ones only its own level's, so that it
// can touch no other level's clock or score.
bool callableBy(int level, const std::string& name) {
    return name == "interAdFun" || name == "incFunc" || name == "showPage" ||
           name == "scoreFunc" + std::to_string(level);
}

int shellCall(lua_State* L) {
    checkRunning(L);
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    int first = lua_rawequal(L, 1, lua_upvalueindex(2)) ? 2 : 1;  // shell:incFunc() as well
    int top = lua_gettop(L);
    for (int i = first; i <= top; ++i) {
        int t = lua_type(L, i);
        if (t != LUA_TNIL && t != LUA_TBOOLEAN && t != LUA_TNUMBER && t != LUA_TSTRING)
            return luaL_error(L, "shell.%s takes only nil, booleans, numbers and strings", name);
    }
    charge(L, kShellCallWork);
    guard(L, [&](LevelRuntime& rt) {
        if (!callableBy(Access::level(rt), name))
            throw Refusal("shell." + std::string(name) + " cannot be called by a level file");
        std::vector<Value> args;
        for (int i = first; i <= top; ++i) {
            switch (lua_type(L, i)) {
                case LUA_TBOOLEAN: args.emplace_back(static_cast<bool>(lua_toboolean(L, i))); break;
                case LUA_TNUMBER: args.emplace_back(lua_tonumber(L, i)); break;
                case LUA_TSTRING: {
                    size_t n = 0;
                    const char* s = lua_tolstring(L, i, &n);
                    args.emplace_back(std::string(s, n));
                    break;
                }
                default: args.emplace_back(std::monostate{}); break;
            }
        }
        std::string error;
        if (!Access::shell(rt).callMember(name, args, &error))
            throw Refusal("shell." + std::string(name) + ": " + (error.empty() ? "cannot be called" : error));
    });
    return 0;
}

int shellIndex(lua_State* L) {
    checkRunning(L);
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    const char* key = lua_tostring(L, 2);
    Reading r;
    bool operation = false;
    guard(L, [&](LevelRuntime& rt) {
        std::string name(key);
        auto v = Access::shell(rt).getMember(name);
        if (!v) {
            operation = true;
        } else if (auto* b = std::get_if<bool>(&*v)) {
            r.flag(*b);
        } else if (auto* d = std::get_if<double>(&*v)) {
            // Whole numbers read as integers, so a caption says "level 15", not "15.0".
            if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.0e15)
                r.integer(*d);
            else
                r.number(*d);
        } else if (auto* s = std::get_if<std::string>(&*v)) {
            r.text(rt, *s);
        } else if (auto* o = std::get_if<plat::ObjectPtr>(&*v); o && *o && shownToLevels(name)) {
            r.object(Access::idFor(rt, *o));
        }
    });
    if (!operation) {
        r.push(L);
        return 1;
    }
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 1);
    lua_pushcclosure(L, shellCall, 2);
    return 1;
}

int shellNewIndex(lua_State* L) { return luaL_error(L, "shell members cannot be written"); }

}  // namespace

void openShell(lua_State* L) {
    lua_newuserdatauv(L, 0, 0);  // a userdata: not even rawset can write to it
    lua_newtable(L);
    lockedMetatable(L, shellIndex, shellNewIndex, "shell");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "shell");
}

}  // namespace shell::levelfiles
