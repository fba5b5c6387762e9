#include "shell/levelfiles/LevelRuntime.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/levelfiles/Bindings.h"
#include "shell/levelfiles/LevelObjects.h"

namespace shell::levelfiles {

namespace {

void budgetHook(lua_State* L, lua_Debug*);

// How often the count hook charges the instructions run since it last did, at most.
constexpr int kHookStep = 1000;
// One instruction may read a string of any length (comparing, or turning it into a number), at
// up to a nanosecond a byte: the more memory a level holds, the more often the hook looks at the
// wall clock, so that steps times bytes held stay below this.
constexpr size_t kStepBytes = 32u << 20;
// What starting a run costs, whatever it does.
constexpr long kRunWork = 100;
// What a timer's firing costs besides its run: the clock's books and the call.
constexpr long kFireWork = 200;
// What one waiting delay or repeating call costs the level.
constexpr size_t kTimerCost = 256;

// Every byte of the state goes through the level's budget; past the cap Lua sees an
// allocation failure and raises its own memory error. Bytes made are work too: a library
// call that builds a long string is charged for it.
void* levelAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    LevelRuntime& rt = *static_cast<LevelRuntime*>(ud);
    Budget* budget = Access::budget(rt).get();
    size_t old = ptr ? osize : 0;  // without a block, osize names a kind, not a size
    if (nsize == 0) {
        std::free(ptr);
        budget->give(old);
        return nullptr;
    }
    if (nsize > old) {
        if (!budget->take(nsize - old)) return nullptr;
        Access::spend(rt, static_cast<long>((nsize - old) / kBytesPerWork));
        Access::heldMore(rt);
    }
    void* p = std::realloc(ptr, nsize);
    if (!p) {
        if (nsize > old) budget->give(nsize - old);
        return nullptr;
    }
    if (nsize < old) budget->give(old - nsize);
    return p;
}

// Stops the run in progress: from now on the hook fires at every instruction, so a level that
// catches the error with pcall is stopped again at once.
[[noreturn]] void stopRun(lua_State* L, int level) {
    LevelRuntime& rt = Access::of(L);
    Access::hookEvery(rt, 1);
    luaL_where(L, level);
    lua_pushstring(L, Access::ended(rt) ? "the level has ended" : Access::stopReason(rt));
    lua_concat(L, 2);
    lua_error(L);
    std::abort();  // lua_error does not return
}

// Charges the instructions run since the last call; stops the run once its budget is spent.
void budgetHook(lua_State* L, lua_Debug*) {
    LevelRuntime& rt = Access::of(L);
    if (!Access::ended(rt) && Access::spend(rt, Access::hookStep(rt)) && Access::inTime(rt)) {
        Access::hookEvery(rt, Access::stepFor(rt));
        return;
    }
    stopRun(L, 0);  // where the running function stands, not its caller
}

const char* const kAllowed[] = {"assert",   "error",        "ipairs",       "next",   "pairs",    "pcall",  "select",
                                "tonumber", "tostring",     "type",         "xpcall", "rawequal", "rawget", "rawlen",
                                "rawset",   "getmetatable", "setmetatable", "string", "table",    "math",   "utf8"};

bool allowed(const char* name) {
    for (const char* a : kAllowed)
        if (std::strcmp(a, name) == 0) return true;
    return false;
}

// A finalizer runs with the count hook off, so an endless one could never be stopped: a
// level's metatables may hold anything but __gc.
int guardedSetmetatable(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        if (lua_rawget(L, 2) != LUA_TNIL) return luaL_error(L, "__gc is not allowed in a level file");
    }
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

struct OpenData {
    uint64_t levelId;
    lua_Integer seed;
};

int openSandbox(lua_State* L) {
    auto* data = static_cast<OpenData*>(lua_touserdata(L, 1));
    const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},
                             {LUA_STRLIBNAME, luaopen_string},
                             {LUA_TABLIBNAME, luaopen_table},
                             {LUA_MATHLIBNAME, luaopen_math},
                             {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const auto& lib : libs) {
        luaL_requiref(L, lib.name, lib.func, 1);
        lua_pop(L, 1);
    }
    lua_pushglobaltable(L);
    int g = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, g) != 0) {
        lua_pop(L, 1);
        if (lua_type(L, -1) != LUA_TSTRING || !allowed(lua_tostring(L, -1))) {
            lua_pushvalue(L, -1);
            lua_pushnil(L);
            lua_rawset(L, g);  // clearing a field while traversing is allowed
        }
    }
    lua_getfield(L, g, "setmetatable");
    lua_pushcclosure(L, guardedSetmetatable, 1);
    lua_setfield(L, g, "setmetatable");
    // The level's random numbers follow the game's seed, so a seeded run repeats.
    lua_getfield(L, g, "math");
    lua_getfield(L, -1, "randomseed");
    lua_pushinteger(L, data->seed);
    lua_call(L, 1, 0);
    lua_pop(L, 1);

    openObjects(L);
    openShell(L);
    openTimers(L);
    openWorkCharges(L);
    pushObject(L, data->levelId);
    lua_setfield(L, g, "level");
    return 0;
}

struct ChunkData {
    const char* bytes;
    size_t size;
    const char* name;
};

int runChunk(lua_State* L) {
    auto* c = static_cast<ChunkData*>(lua_touserdata(L, 1));
    if (luaL_loadbufferx(L, c->bytes, c->size, c->name, "t") != LUA_OK) return lua_error(L);
    lua_call(L, 0, 0);
    return 0;
}

struct CallData {
    int ref;
    uint64_t arg;
    bool once;
};

int callRef(lua_State* L) {
    auto* c = static_cast<CallData*>(lua_touserdata(L, 1));
    lua_rawgeti(L, LUA_REGISTRYINDEX, c->ref);
    if (c->once) luaL_unref(L, LUA_REGISTRYINDEX, c->ref);
    int nargs = 0;
    if (c->arg != 0) {
        pushObject(L, c->arg);
        nargs = 1;
    }
    lua_call(L, nargs, 0);
    return 0;
}

std::string capped(std::string_view text);

// The error value as text, without asking Lua for anything that could fail.
std::string errorText(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
        case LUA_TSTRING: {  // the level's own text, which goes to a trace line
            size_t n = 0;
            const char* s = lua_tolstring(L, idx, &n);
            return capped(std::string_view(s, n));
        }
        case LUA_TNUMBER:
            if (lua_isinteger(L, idx)) return std::to_string(lua_tointeger(L, idx));
            return std::to_string(lua_tonumber(L, idx));
        default: return std::string("error object is a ") + lua_typename(L, lua_type(L, idx)) + " value";
    }
}

// The length of the valid UTF-8 sequence at s[i], or 0 when the byte there starts none.
size_t utf8Sequence(std::string_view s, size_t i, uint32_t* cp) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    uint32_t c = len == 1 ? b : b & (0x3F >> (len - 1));
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = c << 6 | (byte(i + k) & 0x3F);
    }
    static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;  // overlong, too big, surrogate
    *cp = c;
    return len;
}

// One trace line per call, and nothing in it that a terminal acts on: control characters are
// written as escapes and invalid bytes as the replacement character.
std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t len = utf8Sequence(text, i, &cp);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04X", static_cast<unsigned>(cp));
            out += esc;
        } else {
            out.append(text, i, len);
        }
        i += len;
    }
    return out;
}

// A level's text, cut at the cap, with a mark when it was cut: a character is a UTF-8 sequence,
// or a byte that starts none.
std::string capped(std::string_view text) {
    size_t at = 0;
    for (size_t chars = 0; at < text.size() && chars < kTraceChars; ++chars) {
        uint32_t cp = 0;
        size_t len = utf8Sequence(text, at, &cp);
        at += len ? len : 1;
    }
    if (at == text.size()) return std::string(text);
    return std::string(text.substr(0, at)) + " [cut at " + std::to_string(kTraceChars) + " characters]";
}

constexpr size_t kLevelRootCost = sizeof(LevelBox) + 256;

}  // namespace

void charge(lua_State* L, double work) {
    long w = !(work > 0) ? 0 : work >= 1e15 ? 1'000'000'000'000'000L : static_cast<long>(work);
    LevelRuntime& rt = Access::of(L);
    if (!Access::spend(rt, w) || !Access::inTime(rt)) stopRun(L, 1);
}

LevelRuntime::LevelRuntime(Key, plat::Platform& platform, MemberTable& shell, int level, Limits limits)
    : platform_(platform),
      shell_(shell),
      level_(level),
      limits_(limits),
      budget_(std::make_shared<Budget>(limits.memoryBytes)),
      scope_(platform.clock) {}

std::shared_ptr<LevelRuntime> LevelRuntime::create(plat::Platform& platform, MemberTable& shell, int level,
                                                   Limits limits, std::string* whyNot) {
    auto fail = [whyNot](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return nullptr;
    };
    auto rt = std::make_shared<LevelRuntime>(Key{}, platform, shell, level, limits);
    auto root = std::make_shared<LevelBox>(platform, rt->budget_);
    if (!root->charge.resize(kLevelRootCost)) return fail("not enough memory for the level's display");
    root->setName("level");
    plat::Look look;
    look.w = plat::Stage::kWidth;
    look.h = plat::Stage::kHeight;
    root->setLook(look);
    rt->display_ = root;
    rt->L_ = lua_newstate(levelAlloc, rt.get());
    if (!rt->L_) return fail("not enough memory for a Lua state");
    Access::bind(rt->L_, rt.get());
    OpenData data{rt->idFor(rt->display_), static_cast<lua_Integer>(platform.rng() >> 1)};
    if (auto err = rt->protectedRun(openSandbox, &data)) return fail("the sandbox failed to open: " + *err);
    return rt;
}

LevelRuntime::~LevelRuntime() {
    end();
    if (L_) {
        lua_sethook(L_, budgetHook, LUA_MASKCOUNT, 1);  // nothing of the level runs while it closes
        lua_close(L_);
    }
}

bool LevelRuntime::heldThisSecond() {
    int64_t second = platform_.clock.now() / 1000;
    if (second != second_) {
        second_ = second;
        secondWork_ = 0;
        heldTraced_ = false;
    }
    newTraceSecond();
    return secondWork_ >= limits_.perSecond;
}

void LevelRuntime::traceHeld() {
    if (heldTraced_) return;
    heldTraced_ = true;
    trace("level " + std::to_string(level_) + ": runs held for the rest of this second: work budget spent");
}

void LevelRuntime::newTraceSecond() {
    int64_t second = platform_.clock.now() / 1000;
    if (second == traceSecond_) return;
    traceSecond_ = second;
    traceBytes_ = 0;
    reportDropped();
}

void LevelRuntime::reportDropped() {
    if (dropped_ == 0) return;
    platform_.log.trace("level " + std::to_string(level_) + ": " + std::to_string(dropped_) +
                        " trace lines dropped: more than a second's share");
    dropped_ = 0;
}

std::optional<std::string> LevelRuntime::protectedRun(int (*fn)(lua_State*), void* data) {
    if (!L_) return std::string("the level has no state");
    if (heldThisSecond()) return std::string("run held: the level's work budget for this second is spent");
    runCap_ = std::min(limits_.instructions, limits_.perSecond - secondWork_);
    runWork_ = kRunWork;
    runStart_ = std::chrono::steady_clock::now();
    overTime_ = false;
    int top = lua_gettop(L_);
    ++running_;
    hookStep_ = 0;
    hookEvery(stepFor());
    lua_pushcfunction(L_, fn);
    lua_pushlightuserdata(L_, data);
    int status = lua_pcall(L_, 1, 0, 0);
    lua_sethook(L_, nullptr, 0, 0);
    --running_;
    long work = std::min(runWork_, runCap_ + kHookStep);
    secondWork_ = overTime_ ? limits_.perSecond : secondWork_ + work;
    workDone_ += static_cast<uint64_t>(work);
    std::optional<std::string> err;
    if (status != LUA_OK) err = errorText(L_, -1);
    lua_settop(L_, top);
    return err;
}

int LevelRuntime::stepFor() const {
    size_t steps = kStepBytes / std::max<size_t>(budget_->used(), 1);
    if (steps >= kHookStep) return kHookStep;
    int step = 1;
    while (static_cast<size_t>(step) * 2 <= steps) step *= 2;  // a few sizes, so the hook is reset seldom
    return step;
}

void LevelRuntime::hookEvery(int step) {
    if (step == hookStep_ || !L_) return;
    hookStep_ = step;
    lua_sethook(L_, budgetHook, LUA_MASKCOUNT, step);
}

void LevelRuntime::heldMore() {
    // Lua allows the hook to be set at any point; the steps already run of this one go uncounted.
    if (running_ > 0 && !ended_) {
        int step = stepFor();
        if (step < hookStep_) hookEvery(step);
    }
}

bool LevelRuntime::spend(long work) {
    if (running_ == 0) return true;
    runWork_ = work > LONG_MAX - runWork_ ? LONG_MAX : runWork_ + work;
    return runWork_ <= runCap_ && !overTime_;
}

bool LevelRuntime::inTime() {
    if (running_ > 0 && !overTime_ &&
        std::chrono::steady_clock::now() - runStart_ > std::chrono::milliseconds(limits_.wallMs))
        overTime_ = true;
    return !overTime_;
}

const char* LevelRuntime::stopReason() const {
    if (overTime_) return "run stopped: it took too long";
    if (runCap_ < limits_.instructions) return "run stopped: the level's work budget for this second is spent";
    return "run stopped: instruction budget spent";
}

std::optional<std::string> LevelRuntime::run(std::string_view source) {
    if (ended_) return std::string("the level has ended");
    auto keep = shared_from_this();  // the chunk may end the level that runs it
    // Editors often start UTF-8 text with a byte-order mark; Lua's own file loader skips it too.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    std::string name = "=level" + std::to_string(level_);
    ChunkData chunk{source.data(), source.size(), name.c_str()};
    auto err = protectedRun(runChunk, &chunk);
    if (err) end();
    return err;
}

void LevelRuntime::invoke(int ref, uint64_t arg, bool once) {
    // A run never starts inside another: time moves only between them.
    if (ended_ || !L_ || running_ > 0) return;
    if (heldThisSecond()) {
        // Skipped, not queued: a level that spent its second must not pile up work for the next.
        if (once) luaL_unref(L_, LUA_REGISTRYINDEX, ref);
        traceHeld();
        return;
    }
    auto keep = shared_from_this();
    CallData call{ref, arg, once};
    auto err = protectedRun(callRef, &call);
    if (err && !ended_) trace("level " + std::to_string(level_) + ": " + *err);
}

int LevelRuntime::addTimer(int ref, int64_t ms, bool repeat) {
    if (timers_.size() >= kMaxTimers)
        throw Refusal("a level may have at most " + std::to_string(kMaxTimers) + " delays and repeating calls");
    auto charge = std::make_unique<Charge>(budget_);
    if (!charge->resize(kTimerCost)) throw Refusal("not enough memory");
    int handle = ++lastTimer_;
    Timer& t = timers_[handle];
    t.ref = ref;
    t.period = repeat ? std::max<int64_t>(ms, 1) : 0;
    t.charge = std::move(charge);
    arm(handle, t, ms);
    return handle;
}

int LevelRuntime::stopTimer(int handle) {
    auto it = timers_.find(handle);
    if (it == timers_.end() || it->second.period == 0) return LUA_NOREF;
    int ref = it->second.ref;
    platform_.clock.cancel(it->second.delay);
    timers_.erase(it);
    return ref;
}

void LevelRuntime::arm(int handle, Timer& t, int64_t ms) {
    t.due = platform_.clock.now() + ms;
    t.order = ++timerOrder_;
    t.delay = 0;
    if (parked_) return;  // it waits with the others
    std::weak_ptr<LevelRuntime> weak = weak_from_this();
    t.delay = platform_.clock.after(scope_, ms, [weak, handle] {
        if (auto r = weak.lock()) r->fire(handle);
    });
}

void LevelRuntime::fire(int handle) {
    auto it = timers_.find(handle);
    if (it == timers_.end() || ended_ || !L_ || running_ > 0) return;
    if (heldThisSecond()) {
        // The firing waits for the next second with the level's other timers.
        park();
        return;
    }
    int ref = it->second.ref;
    bool once = it->second.period == 0;
    if (once)
        timers_.erase(it);
    else
        arm(handle, it->second, it->second.period);  // set before the call, which may stop it
    secondWork_ += kFireWork;
    workDone_ += kFireWork;
    invoke(ref, 0, once);
}

void LevelRuntime::park() {
    if (parked_) return;
    parked_ = true;
    for (auto& [handle, t] : timers_) platform_.clock.cancel(t.delay);
    traceHeld();
    std::weak_ptr<LevelRuntime> weak = weak_from_this();
    platform_.clock.after(scope_, (second_ + 1) * 1000 - platform_.clock.now(), [weak] {
        if (auto r = weak.lock()) r->resume();
    });
}

void LevelRuntime::resume() {
    if (!parked_ || ended_) return;
    parked_ = false;
    // Back on the clock in the order they fall due; those overdue fire now. Arming them in that
    // order numbers them anew in it, so a later park sorts them the same.
    std::vector<std::pair<std::pair<int64_t, uint64_t>, int>> order;
    for (auto& [handle, t] : timers_) order.push_back({{t.due, t.order}, handle});
    std::sort(order.begin(), order.end());
    int64_t now = platform_.clock.now();
    for (auto& [when, handle] : order) arm(handle, timers_[handle], std::max<int64_t>(when.first - now, 0));
}

void LevelRuntime::end() {
    if (ended_) return;
    ended_ = true;
    scope_.release();
    for (auto& f : foreign_)
        if (auto o = f.obj.lock()) o->off(f.type, f.key);
    foreign_.clear();
    timers_.clear();
    reportDropped();
    if (running_ > 0) hookEvery(1);  // stop at the next step
}

void LevelRuntime::trace(std::string_view text) {
    newTraceSecond();
    size_t cost = std::min(text.size(), kTraceMostBytes) + kTraceLineBytes;
    if (dropped_ > 0 || traceBytes_ + cost > kTraceBytesPerSecond) {
        ++dropped_;
        return;
    }
    std::string line = oneLine(capped(text));
    traceBytes_ += line.size() + kTraceLineBytes;
    platform_.log.trace(line);
}

uint64_t LevelRuntime::idFor(const plat::ObjectPtr& obj) {
    if (auto it = idOf_.find(obj.get()); it != idOf_.end() && objects_[it->second].lock() == obj) return it->second;
    // Forget the objects that are gone whenever the books have doubled.
    if (objects_.size() >= sweepAt_) {
        for (auto it = objects_.begin(); it != objects_.end();) {
            if (it->second.expired()) {
                it = objects_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = idOf_.begin(); it != idOf_.end();) {
            if (!objects_.count(it->second))
                it = idOf_.erase(it);
            else
                ++it;
        }
        sweepAt_ = std::max<size_t>(1024, 2 * objects_.size());
    }
    uint64_t id = ++nextId_;
    idOf_[obj.get()] = id;
    objects_[id] = obj;
    return id;
}

plat::ObjectPtr LevelRuntime::objectOf(uint64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.lock();
}

bool LevelRuntime::owns(plat::DisplayObject* obj) const {
    const Charge* c = chargeOf(obj);
    return c && c->budget() == budget_.get();
}

}  // namespace shell::levelfiles
