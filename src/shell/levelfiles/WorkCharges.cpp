// Library calls whose work grows with their arguments are charged for it before they run, so
// that one call cannot do unbounded work inside the run's budget; and `xpcall`, whose message
// handler Lua would run where the budget's hook cannot reach it.
#include <cmath>

#include "shell/levelfiles/Bindings.h"

namespace shell::levelfiles {

namespace {

enum class Cost { Move, Insert, Remove, Concat, Unpack, Sort, Bytes, Scan, Number };

lua_Integer integerAt(lua_State* L, int idx, lua_Integer fallback) {
    int ok = 0;
    lua_Integer v = lua_tointegerx(L, idx, &ok);
    return ok ? v : fallback;
}

double lengthOf(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TTABLE) return 0;
    return static_cast<double>(luaL_len(L, idx));  // runs __len, which the hook counts
}

double span(double from, double to) { return to >= from ? to - from + 1 : 0; }

double costOf(lua_State* L, Cost c) {
    switch (c) {
        case Cost::Move:  // table.move(a1, f, e, t)
            return span(static_cast<double>(integerAt(L, 2, 0)), static_cast<double>(integerAt(L, 3, 0)));
        case Cost::Insert:  // table.insert(t, pos, v) shifts what follows pos
            return lua_gettop(L) == 3 ? lengthOf(L, 1) - static_cast<double>(integerAt(L, 2, 0)) : 0;
        case Cost::Remove: return lua_gettop(L) >= 2 ? lengthOf(L, 1) - static_cast<double>(integerAt(L, 2, 0)) : 0;
        case Cost::Concat:    // table.concat(t, sep, i, j)
        case Cost::Unpack: {  // table.unpack(t, i, j)
            int from = c == Cost::Concat ? 3 : 2;
            double i = static_cast<double>(integerAt(L, from, 1));
            double j = lua_isnoneornil(L, from + 1) ? lengthOf(L, 1) : static_cast<double>(integerAt(L, from + 1, 0));
            return span(i, j);
        }
        case Cost::Sort: {
            double n = lengthOf(L, 1);
            return n * std::log2(n + 2);
        }
        case Cost::Bytes: {  // string.byte(s, i, j)
            size_t len = 0;
            if (!lua_isstring(L, 1)) return 0;
            lua_tolstring(L, 1, &len);
            return std::min(span(static_cast<double>(integerAt(L, 2, 1)), static_cast<double>(integerAt(L, 3, 1))),
                            static_cast<double>(len));
        }
        case Cost::Scan:  // decoding UTF-8 costs more a byte than copying
        case Cost::Number: {
            size_t len = 0;
            if (lua_type(L, 1) != LUA_TSTRING) return 0;
            lua_tolstring(L, 1, &len);
            return static_cast<double>(len) / (c == Cost::Scan ? 4 : 16);
        }
    }
    return 0;
}

int chargedCall(lua_State* L) {
    charge(L, costOf(L, static_cast<Cost>(lua_tointeger(L, lua_upvalueindex(2)))));
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void wrap(lua_State* L, const char* table, const char* name, Cost c) {
    if (table)
        lua_getglobal(L, table);
    else
        lua_pushglobaltable(L);
    lua_getfield(L, -1, name);
    lua_pushinteger(L, static_cast<lua_Integer>(c));
    lua_pushcclosure(L, chargedCall, 2);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

// string.rep(s, n, sep): the bytes it makes are charged as they are allocated; but repeating an
// empty text makes none, while Lua would still loop n times.
int levelRep(lua_State* L) {
    size_t l = 0, lsep = 0;
    luaL_checklstring(L, 1, &l);
    luaL_checkinteger(L, 2);
    luaL_optlstring(L, 3, "", &lsep);
    if (l + lsep == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// How often a message handler that errors is given its own error before the call gives up, as
// many times as Lua's C stack lets it call the handler anew at a level's top.
constexpr int kHandlerTries = 216;

// xpcall(f, handler, ...): the handler runs once the error has unwound, as a plain call that
// the budget counts. A level sees no difference, having no debug library to look at the stack.
int levelXpcall(lua_State* L) {
    int n = lua_gettop(L);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_pushvalue(L, 1);
    for (int i = 3; i <= n; ++i) lua_pushvalue(L, i);
    int status = lua_pcall(L, n - 2, LUA_MULTRET, 0);
    if (status == LUA_OK) {
        lua_pushboolean(L, 1);
        lua_insert(L, n + 1);
        return lua_gettop(L) - n;
    }
    // As Lua does: only a runtime error goes to the handler (a memory error to none), and an
    // error the handler raises goes to the handler again.
    for (int tries = 0; status == LUA_ERRRUN; ++tries) {
        if (tries == kHandlerTries) {
            lua_pop(L, 1);
            lua_pushliteral(L, "error in error handling");
            break;
        }
        lua_pushvalue(L, 2);
        lua_insert(L, -2);
        status = lua_pcall(L, 1, 1, 0);
    }
    lua_pushboolean(L, 0);
    lua_insert(L, -2);
    return 2;
}

}  // namespace

void openWorkCharges(lua_State* L) {
    lua_pushcfunction(L, levelXpcall);
    lua_setglobal(L, "xpcall");
    lua_getglobal(L, LUA_STRLIBNAME);
    lua_getfield(L, -1, "rep");
    lua_pushcclosure(L, levelRep, 1);
    lua_setfield(L, -2, "rep");
    lua_pop(L, 1);
    wrap(L, LUA_STRLIBNAME, "byte", Cost::Bytes);
    wrap(L, LUA_TABLIBNAME, "move", Cost::Move);
    wrap(L, LUA_TABLIBNAME, "insert", Cost::Insert);
    wrap(L, LUA_TABLIBNAME, "remove", Cost::Remove);
    wrap(L, LUA_TABLIBNAME, "concat", Cost::Concat);
    wrap(L, LUA_TABLIBNAME, "unpack", Cost::Unpack);
    wrap(L, LUA_TABLIBNAME, "sort", Cost::Sort);
    for (const char* f : {"len", "offset", "codepoint"}) wrap(L, LUA_UTF8LIBNAME, f, Cost::Scan);
    wrap(L, nullptr, "tonumber", Cost::Number);
    openPatterns(L);
}

}  // namespace shell::levelfiles
