// `after`, `every`, `stop` and `trace`: the level's own delays and its debug lines.
#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/levelfiles/Bindings.h"

namespace shell::levelfiles {

namespace {

// Far enough for any level, near enough that the clock's arithmetic never overflows.
constexpr double kLongestMs = 1e12;

double checkMs(lua_State* L, double least) {
    double ms = luaL_checknumber(L, 1);
    if (!std::isfinite(ms) || ms < least)
        luaL_argerror(L, 1, least > 0 ? "a time above 0 ms" : "a time of 0 ms or more");
    return std::min(ms, kLongestMs);
}

// Gives fn (argument 2) to the level's timers: once, or every `ms`. Returns the timer's handle.
int schedule(lua_State* L, double ms, bool repeat) {
    checkRunning(L);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_pushvalue(L, 2);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    int handle = 0;
    LevelRuntime& rt = Access::of(L);
    if (!cpp(rt, [&](LevelRuntime& r) { handle = Access::addTimer(r, ref, static_cast<int64_t>(ms), repeat); })) {
        luaL_unref(L, LUA_REGISTRYINDEX, ref);
        raiseScratch(L);
    }
    return handle;
}

int levelAfter(lua_State* L) {
    schedule(L, checkMs(L, 0), false);
    return 0;
}

int levelEvery(lua_State* L) {
    lua_pushinteger(L, schedule(L, checkMs(L, 1), true));
    return 1;
}

// Stops only the level's own repeating calls: the shell's clocks are out of its reach.
int levelStop(lua_State* L) {
    checkRunning(L);
    lua_Integer handle = luaL_checkinteger(L, 1);
    int ref = LUA_NOREF;
    if (handle > 0 && handle <= INT_MAX)
        guard(L, [&](LevelRuntime& rt) { ref = Access::stopTimer(rt, static_cast<int>(handle)); });
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    return 0;
}

// What writing a trace line costs, besides its bytes.
constexpr double kTraceWork = 100;

int levelTrace(lua_State* L) {
    checkRunning(L);
    size_t n = 0;
    const char* text = luaL_tolstring(L, 1, &n);
    // Charged by what is read of it: no more than the characters a line keeps.
    charge(L, kTraceWork + static_cast<double>(std::min(n, kTraceMostBytes)) / 4);
    guard(L, [&](LevelRuntime& rt) { Access::trace(rt, std::string_view(text, n)); });
    return 0;
}

}  // namespace

void openTimers(lua_State* L) {
    const luaL_Reg fns[] = {{"after", levelAfter}, {"every", levelEvery}, {"stop", levelStop}, {"trace", levelTrace}};
    for (const auto& f : fns) {
        lua_pushcfunction(L, f.func);
        lua_setglobal(L, f.name);
    }
}

}  // namespace shell::levelfiles
