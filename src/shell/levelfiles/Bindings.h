#pragma once

// Lua reports an error by a long jump, which skips C++ destructors. So every binding has two
// sides: a C++ side, run through guard(), which may hold C++ objects and never calls into Lua,
// and a Lua side around it that holds only plain values and does all the pushing and raising.

#include <cstdint>
#include <exception>
#include <lua.hpp>
#include <stdexcept>
#include <string>

#include "shell/levelfiles/LevelRuntime.h"

namespace shell::levelfiles {

// A binding's refusal: becomes a Lua error with this message.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LevelRuntime::Access {
    static LevelRuntime& of(lua_State* L) { return **static_cast<LevelRuntime**>(lua_getextraspace(L)); }
    static void bind(lua_State* L, LevelRuntime* rt) { *static_cast<LevelRuntime**>(lua_getextraspace(L)) = rt; }
    static plat::Platform& platform(LevelRuntime& r) { return r.platform_; }
    static MemberTable& shell(LevelRuntime& r) { return r.shell_; }
    static std::string& scratch(LevelRuntime& r) { return r.scratch_; }
    static plat::Scope& scope(LevelRuntime& r) { return r.scope_; }
    static std::shared_ptr<Budget>& budget(LevelRuntime& r) { return r.budget_; }
    static std::weak_ptr<LevelRuntime> weak(LevelRuntime& r) { return r.weak_from_this(); }
    static bool ended(LevelRuntime& r) { return r.ended_; }
    static void invoke(LevelRuntime& r, int ref, uint64_t arg, bool once) { r.invoke(ref, arg, once); }
    static void trace(LevelRuntime& r, std::string_view t) { r.trace(t); }
    static uint64_t idFor(LevelRuntime& r, const plat::ObjectPtr& o) { return r.idFor(o); }
    static plat::ObjectPtr objectOf(LevelRuntime& r, uint64_t id) { return r.objectOf(id); }
    static bool owns(LevelRuntime& r, plat::DisplayObject* o) { return r.owns(o); }
    static int addTimer(LevelRuntime& r, int ref, int64_t ms, bool repeat) { return r.addTimer(ref, ms, repeat); }
    static int stopTimer(LevelRuntime& r, int handle) { return r.stopTimer(handle); }
    static bool spend(LevelRuntime& r, long work) { return r.spend(work); }
    static bool inTime(LevelRuntime& r) { return r.inTime(); }
    static int hookStep(LevelRuntime& r) { return r.hookStep_; }
    static int stepFor(LevelRuntime& r) { return r.stepFor(); }
    static void hookEvery(LevelRuntime& r, int step) { r.hookEvery(step); }
    static void heldMore(LevelRuntime& r) { r.heldMore(); }
    static long workLeft(LevelRuntime& r) { return r.runCap_ > r.runWork_ ? r.runCap_ - r.runWork_ : 0; }
    static const char* stopReason(LevelRuntime& r) { return r.stopReason(); }
    static int level(LevelRuntime& r) { return r.level_; }
    static void addForeign(LevelRuntime& r, const plat::ObjectPtr& o, plat::EventType t, std::string key) {
        r.foreign_.push_back({o, t, std::move(key)});
    }
};
using Access = LevelRuntime::Access;

// Runs a binding's C++ side; false, with the message in the runtime's scratch text, when it
// refused or failed.
template <class F>
bool cpp(LevelRuntime& rt, F&& work) noexcept {
    try {
        work(rt);
        return true;
    } catch (const std::exception& e) {
        try {
            Access::scratch(rt) = e.what();
        } catch (...) {
            Access::scratch(rt).clear();
        }
    } catch (...) {
        Access::scratch(rt).clear();
    }
    return false;
}

int raiseScratch(lua_State* L);

// Runs a binding's C++ side and raises its refusal, once every C++ object of it is gone.
template <class F>
void guard(lua_State* L, F&& work) {
    if (!cpp(LevelRuntime::Access::of(L), work)) raiseScratch(L);
}

// Raises the message that cpp() left, with the level file's position in front.
// Raises unless the level still runs (the bindings refuse to act for an ended level).
void checkRunning(lua_State* L);

// A value a binding's C++ side read for the level, held as plain data until its Lua side
// pushes it (a text waits in the runtime's scratch text).
class Reading {
public:
    void flag(bool b) { set(Kind::Boolean), flag_ = b; }
    void number(double d) { set(Kind::Number), number_ = d; }
    void integer(double d) { set(Kind::Integer), number_ = d; }
    void text(LevelRuntime& rt, const std::string& s) { set(Kind::Text), Access::scratch(rt) = s; }
    void object(uint64_t id) { set(Kind::Object), object_ = id; }
    void function(lua_CFunction f) { set(Kind::Function), function_ = f; }
    void push(lua_State* L) const;

private:
    enum class Kind { Nil, Boolean, Number, Integer, Text, Object, Function };
    void set(Kind k) { kind_ = k; }
    Kind kind_ = Kind::Nil;
    bool flag_ = false;
    double number_ = 0;
    uint64_t object_ = 0;
    lua_CFunction function_ = nullptr;
};

// The display object with this id, as the level sees it (one userdata per object).
void pushObject(lua_State* L, uint64_t id);
// The id of the display object at idx, or 0 when the value is none.
uint64_t toObject(lua_State* L, int idx);

// Sets the metatable on top of the stack up as a locked proxy: reads and writes go to the
// two functions, getmetatable gives `locked`, and setmetatable is refused.
void lockedMetatable(lua_State* L, lua_CFunction index, lua_CFunction newIndex, const char* locked);

// Charges work to the run in progress; once its budget is spent, stops the run with an error.
void charge(lua_State* L, double work);
// Copying or scanning this many bytes is charged as one instruction.
constexpr long kBytesPerWork = 16;
// What a shell operation costs: it may write the store to the disk.
constexpr double kShellCallWork = 1'000'000;

void openObjects(lua_State* L);
void openWorkCharges(lua_State* L);
void openPatterns(lua_State* L);
void openShell(lua_State* L);
void openTimers(lua_State* L);

}  // namespace shell::levelfiles
