#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"
#include "shell/MemberTable.h"
#include "shell/levelfiles/Budget.h"

struct lua_State;

namespace shell::levelfiles {

// Work is counted in Lua instructions; a library call or a shell operation is charged what its
// work is worth in them.
// How many delays and repeating calls a level may have waiting at once.
constexpr std::size_t kMaxTimers = 1000;

// A trace line is cut at this many characters.
constexpr std::size_t kTraceChars = 4096;
// The most bytes a cut line keeps of the level's text: four a character.
constexpr std::size_t kTraceMostBytes = 4 * kTraceChars;
// What a level may trace in one second of virtual time; each line counts its bytes and this.
constexpr std::size_t kTraceBytesPerSecond = 64u << 10;
constexpr std::size_t kTraceLineBytes = 16;

struct Limits {
    long instructions = 10'000'000;       // per run: the chunk, one handler, one delay
    long perSecond = 20'000'000;          // all of the level's runs within one second of virtual time
    std::size_t memoryBytes = 32u << 20;  // the whole level: its Lua memory and its objects
    // A last resort for work no count sees (comparing two long strings is one instruction):
    // a run that takes longer on the wall clock stops, and holds the level's runs for the rest
    // of that second.
    long wallMs = 1000;
};

// One level file running in a sandbox of its own: a fresh Lua state whose globals are only
// what the level-file format offers, with a work budget per run and per virtual second, and a
// memory cap.
// Handlers and delays hold it weakly: whoever owns it ends the level by letting it go.
class LevelRuntime : public std::enable_shared_from_this<LevelRuntime> {
public:
    // Null, with the reason in `whyNot`, when the sandbox cannot be made (not even the empty one
    // fits in the limits). `shell` must outlive it.
    static std::shared_ptr<LevelRuntime> create(plat::Platform& platform, MemberTable& shell, int level,
                                                Limits limits = {}, std::string* whyNot = nullptr);
    ~LevelRuntime();
    LevelRuntime(const LevelRuntime&) = delete;
    LevelRuntime& operator=(const LevelRuntime&) = delete;

    // Runs the file's text as the level's chunk; the error when it fails (the level then ends).
    std::optional<std::string> run(std::string_view source);
    // The level's own display object, `level`.
    const plat::ObjectPtr& display() const { return display_; }
    // Ends the level: none of its handlers or delays runs again, and a run in progress stops.
    void end();
    bool ended() const { return ended_; }
    int level() const { return level_; }
    std::size_t memoryUsed() const { return budget_->used(); }
    // All the work charged to the level's runs so far.
    uint64_t workDone() const { return workDone_; }

    struct Access;  // the bindings' way in (Bindings.h)

private:
    class Key {
        Key() = default;
        friend class LevelRuntime;
    };

public:
    LevelRuntime(Key, plat::Platform& platform, MemberTable& shell, int level, Limits limits);

private:
    // Runs fn(data) as a protected call under the run's limits; the error, if any.
    std::optional<std::string> protectedRun(int (*fn)(lua_State*), void* data);
    // Starts a new second of virtual time when one has begun; true while this one's budget is spent.
    bool heldThisSecond();
    // Charges work to the run in progress; false once the run's budget is spent.
    bool spend(long work);
    // False once the run has taken longer than its wall-clock limit.
    bool inTime();
    // How many instructions the count hook lets run between its calls, for the memory held now.
    int stepFor() const;
    void hookEvery(int step);
    // The level's memory grew: the hook comes sooner if it now has to.
    void heldMore();
    const char* stopReason() const;
    // Calls the level's function held at registry `ref`, passing object `arg` (0: none).
    void invoke(int ref, uint64_t arg, bool once);
    // A new timer calling the function at `ref` after `ms`, once or every `ms`: its handle.
    // Throws Refusal when the level has as many as it may, or no memory for one more.
    int addTimer(int ref, int64_t ms, bool repeat);
    // Stops a repeating timer of the level's: the registry ref it held, or LUA_NOREF.
    int stopTimer(int handle);
    struct Timer;
    void arm(int handle, Timer& t, int64_t ms);
    void fire(int handle);
    // Takes the level's timers off the clock until the next second begins.
    void park();
    void resume();
    // Writes a trace line of the level's, cut at the cap, unless this second's share is spent.
    void trace(std::string_view text);
    // Once a second: the level's runs are held for the rest of it.
    void traceHeld();
    // At a new second of virtual time, says how many lines the last one dropped.
    void newTraceSecond();
    void reportDropped();
    // The id a display object has in this level, given on first sight.
    uint64_t idFor(const plat::ObjectPtr& obj);
    plat::ObjectPtr objectOf(uint64_t id) const;
    bool owns(plat::DisplayObject* obj) const;

    plat::Platform& platform_;
    MemberTable& shell_;
    int level_;
    Limits limits_;
    std::shared_ptr<Budget> budget_;
    plat::Scope scope_;
    plat::ObjectPtr display_;
    lua_State* L_ = nullptr;
    bool ended_ = false;
    int running_ = 0;
    long runWork_ = 0;  // charged to the run in progress
    long runCap_ = 0;   // what it may take: its own budget or what is left of this second's
    int hookStep_ = 0;  // instructions between two calls of the count hook
    std::chrono::steady_clock::time_point runStart_;
    bool overTime_ = false;
    int64_t second_ = -1;
    long secondWork_ = 0;
    bool heldTraced_ = false;
    int64_t traceSecond_ = -1;
    size_t traceBytes_ = 0;  // what the level traced in this second
    uint64_t dropped_ = 0;   // lines it could not trace in it
    uint64_t workDone_ = 0;
    // The level's delays and repeating calls, by the handle the level knows them by. Each waits
    // for its next firing as a delay of the clock; while the level's second is spent they all
    // leave the clock (parked) until the next second begins.
    struct Timer {
        int ref;
        int64_t period;  // 0: fires once
        int64_t due;
        uint64_t order;  // when it was set, for timers due at the same time
        uint64_t delay;  // the clock's delay for its next firing
        std::unique_ptr<Charge> charge;
    };
    std::map<int, Timer> timers_;
    int lastTimer_ = 0;
    uint64_t timerOrder_ = 0;
    bool parked_ = false;
    struct Foreign {
        plat::ObjectRef obj;
        plat::EventType type;
        std::string key;
    };
    std::vector<Foreign> foreign_;  // listeners put on objects the level does not own
    std::unordered_map<const plat::DisplayObject*, uint64_t> idOf_;
    std::unordered_map<uint64_t, plat::ObjectRef> objects_;
    uint64_t nextId_ = 0;
    std::size_t sweepAt_ = 1024;
    // A text handed from a binding's C++ side to its Lua side (Bindings.h says why).
    std::string scratch_;
};

}  // namespace shell::levelfiles
