// Library calls whose work grows with their arguments are charged for it before they run, so
// that one call cannot do unbounded work inside the run's budget; and `xpcall`, whose message
// handler Lua would run where the budget's hook cannot reach it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "shell/levelfiles/Bindings.h"

namespace shell::levelfiles {

namespace {

enum class Cost { Move, Insert, Remove, Concat, Unpack, Sort, Bytes, Scan, Number, Numerals, Format, ReadFormat };

// Reading a pack format costs about two instructions a character.
constexpr double kFormatWork = 2;
// Turning text into a number, or decoding UTF-8, reads it slower than copying.
constexpr double kDecodedBytesPerWork = 4;
// Lua compares two strings a stretch between zero bytes at a time, two library calls a stretch.
constexpr double kStretchWork = 2;

lua_Integer integerAt(lua_State* L, int idx, lua_Integer fallback) {
    int ok = 0;
    lua_Integer v = lua_tointegerx(L, idx, &ok);
    return ok ? v : fallback;
}

double lengthOf(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TTABLE) return 0;
    return static_cast<double>(luaL_len(L, idx));  // runs __len, which the hook counts
}

double textLength(lua_State* L, int idx) {
    size_t len = 0;
    if (lua_type(L, idx) == LUA_TSTRING) lua_tolstring(L, idx, &len);
    return static_cast<double>(len);
}

// The strings among the arguments from `from` on, each of which the call may turn into a number.
double numeralsFrom(lua_State* L, int from) {
    double bytes = 0;
    for (int i = from, n = lua_gettop(L); i <= n; ++i) bytes += textLength(L, i);
    return bytes / kDecodedBytesPerWork;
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
        case Cost::Sort: {  // the comparisons; what each reads is charged as it is made
            double n = lengthOf(L, 1);
            return n * std::log2(n + 2);
        }
        case Cost::Bytes: {  // string.byte(s, i, j)
            if (!lua_isstring(L, 1)) return 0;
            size_t len = 0;
            lua_tolstring(L, 1, &len);
            return std::min(span(static_cast<double>(integerAt(L, 2, 1)), static_cast<double>(integerAt(L, 3, 1))),
                            static_cast<double>(len));
        }
        case Cost::Scan:
        case Cost::Number: return textLength(L, 1) / kDecodedBytesPerWork;
        case Cost::Numerals: return numeralsFrom(L, 1);  // math.max(...), string.char(...), ...
        case Cost::Format:                               // string.pack(fmt, ...), string.packsize(fmt)
            return textLength(L, 1) * kFormatWork + numeralsFrom(L, 2);
        case Cost::ReadFormat: return textLength(L, 1) * kFormatWork;  // string.unpack(fmt, s, pos)
    }
    return 0;
}

// Where two strings first differ, within their first n bytes.
size_t firstDifference(const char* a, const char* b, size_t n) {
    size_t i = 0;
    while (i + 64 <= n && std::memcmp(a + i, b + i, 64) == 0) i += 64;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// Lua's own order of two strings, and what finding it is worth: Lua compares them by strcoll,
// one stretch between zero bytes at a time.
int compareStrings(const char* l, size_t ll, const char* r, size_t lr, double* work) {
    for (;;) {
        int order = std::strcoll(l, r);
        if (order != 0) {
            *work += static_cast<double>(firstDifference(l, r, std::min(ll, lr))) / kBytesPerWork + kStretchWork;
            return order;
        }
        size_t len = std::strlen(l);
        *work += static_cast<double>(len) / kBytesPerWork + kStretchWork;
        if (len == lr) return len == ll ? 0 : 1;
        if (len == ll) return -1;
        ++len;
        l += len, ll -= len, r += len, lr -= len;
    }
}

// Work below this is gathered before it is charged: charging reads the wall clock.
constexpr double kGatheredWork = 1024;

// The comparison table.sort makes, charged by what it reads: a long string compared is one
// instruction of Lua's however long it is. Upvalue 1: the level's own comparison, or nil;
// upvalue 2: the work of this sort not charged yet.
int chargedLess(lua_State* L) {
    if (lua_isnil(L, lua_upvalueindex(1))) {
        if (lua_type(L, 1) == LUA_TSTRING && lua_type(L, 2) == LUA_TSTRING) {
            size_t la = 0, lb = 0;
            const char* a = lua_tolstring(L, 1, &la);
            const char* b = lua_tolstring(L, 2, &lb);
            double work = lua_tonumber(L, lua_upvalueindex(2));
            bool less = compareStrings(a, la, b, lb, &work) < 0;
            if (work >= kGatheredWork) {
                charge(L, work);
                work = 0;
            }
            lua_pushnumber(L, work);
            lua_replace(L, lua_upvalueindex(2));
            lua_pushboolean(L, less);
        } else {
            lua_pushboolean(L, lua_compare(L, 1, 2, LUA_OPLT));
        }
        return 1;
    }
    // A library function given as the comparison runs no instruction the hook could count.
    if (lua_iscfunction(L, lua_upvalueindex(1))) charge(L, (textLength(L, 1) + textLength(L, 2)) / kBytesPerWork);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

// Runs the library's own function as this call, so that its errors name it as Lua names it; the
// work is charged before it, and what string.unpack read after it.
int chargedCall(lua_State* L) {
    auto c = static_cast<Cost>(lua_tointeger(L, lua_upvalueindex(2)));
    charge(L, costOf(L, c));
    lua_CFunction f = lua_tocfunction(L, lua_upvalueindex(1));
    if (c == Cost::Sort && lua_gettop(L) >= 1 && (lua_isnoneornil(L, 2) || lua_isfunction(L, 2))) {
        lua_settop(L, 2);
        lua_pushnumber(L, 0);
        lua_pushcclosure(L, chargedLess, 2);
    }
    int results = f(L);
    // What the comparisons read and the last of them left gathered.
    if (c == Cost::Sort && lua_tocfunction(L, 2) == chargedLess && lua_getupvalue(L, 2, 2)) {
        double work = lua_tonumber(L, -1);
        lua_pop(L, 1);
        charge(L, work);
    }
    if (c == Cost::ReadFormat && results > 0) {
        // Its last result is where it stopped reading.
        double len = textLength(L, 2);
        double pos = static_cast<double>(integerAt(L, 3, 1));
        double from = pos > 0 ? pos : pos < 0 && -pos <= len ? len + pos + 1 : 1;
        charge(L, (static_cast<double>(lua_tointeger(L, -1)) - from) / kBytesPerWork);
    }
    return results;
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
    return lua_tocfunction(L, lua_upvalueindex(1))(L);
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
    for (const char* f : {"max", "min"}) wrap(L, LUA_MATHLIBNAME, f, Cost::Numerals);
    for (const char* f : {"char", "format"}) wrap(L, LUA_STRLIBNAME, f, Cost::Numerals);
    wrap(L, LUA_UTF8LIBNAME, "char", Cost::Numerals);
    for (const char* f : {"pack", "packsize"}) wrap(L, LUA_STRLIBNAME, f, Cost::Format);
    wrap(L, LUA_STRLIBNAME, "unpack", Cost::ReadFormat);
    openPatterns(L);
}

}  // namespace shell::levelfiles
