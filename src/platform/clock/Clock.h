#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace plat {

class DisplayObject;
class Clock;

// Every delay and interval belongs to a scope; releasing the scope (or destroying it)
// cancels all of them. A room owns one, so its pending steps die with it.
class Scope {
public:
    explicit Scope(Clock& clock);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    void release();
    uint64_t id() const { return id_; }
    Clock& clock() const { return *clock_; }

private:
    Clock* clock_;
    uint64_t id_;
};

// The one virtual clock, in milliseconds. The sdl backend feeds it real time, the headless
// driver and the tests feed it whatever they wait.
//
// Order within one moment T, fixed:
//   1. delays and interval calls due at T, by due time, then in the order they were set
//      (a call set while running at T with 0 ms is due at T and runs in this same step);
//   2. if T is a frame time (frame k at floor(k * 1000 / 30) ms), the frame work:
//      EnterFrame notices, playing timelines, tweens (see Platform::frameWork).
// A 0 ms delay never runs inside the script that set it.
class Clock {
public:
    static constexpr int kFrameRate = 30;

    int64_t now() const { return now_; }

    // One-shot delay. If `tie` is given and, when the delay falls due, that object is gone or
    // no longer on the display, the delay does nothing. Returns an id usable with cancel().
    uint64_t after(Scope& scope, int64_t ms, std::function<void()> fn, std::weak_ptr<DisplayObject> tie = {},
                   bool tied = false);
    uint64_t afterTied(Scope& scope, int64_t ms, std::weak_ptr<DisplayObject> tie, std::function<void()> fn) {
        return after(scope, ms, std::move(fn), std::move(tie), true);
    }
    void cancel(uint64_t delayId);

    // Repeating interval: first call ms after now, then every ms. Handles are whole numbers
    // above 0. Stopping 0, an unknown or an already stopped handle does nothing.
    int every(Scope& scope, int64_t ms, std::function<void()> fn);
    void stopInterval(int handle);
    bool intervalRunning(int handle) const;

    // The frame work run at every frame time. While `idle` says that frames would only move
    // values that depend on time alone, a run of frames before the next due call is passed at
    // once and only its last frame is worked.
    void setFrameWork(std::function<void()> fn, std::function<bool()> idle = {}) {
        frameWork_ = std::move(fn);
        frameIdle_ = std::move(idle);
    }
    bool framesIdle() const { return frameIdle_ && frameIdle_(); }

    // Runs everything up to and including `target` in time order, then stays at `target`.
    // Asked from inside one of the clock's own calls it does nothing: time moves only from
    // outside, so nothing queued runs inside the script that is running.
    void advanceTo(int64_t target);
    void advanceBy(int64_t ms) { advanceTo(now_ + ms); }
    // Runs what is due now (0 ms delays and those they set), without advancing.
    void runDue() { advanceTo(now_); }
    // Advances to the next frame time strictly after now, running everything on the way.
    void advanceOneFrame();

    // Next moment at which something is due (a delay, an interval or a frame), for a real-time
    // loop that sleeps until then. Frames count only while `framesWanted` is true.
    int64_t nextDue(bool framesWanted) const;
    int64_t nextFrameTime() const;
    uint64_t frameCount() const { return frames_; }
    bool hasPending() const { return !queue_.empty(); }

    void releaseScope(uint64_t scopeId);
    uint64_t newScopeId() { return ++scopeSeq_; }

private:
    struct Entry {
        int64_t due;
        uint64_t seq;
        uint64_t scope;
        int interval;  // 0 for a one-shot delay
        int64_t period;
        std::function<void()> fn;
        std::weak_ptr<DisplayObject> tie;
        bool tied;
    };
    using Key = std::pair<int64_t, uint64_t>;  // (due, seq)
    bool runOneDue(int64_t upTo);

    int64_t now_ = 0;
    uint64_t frames_ = 0;  // frame times passed; frame k falls at floor(k*1000/30)
    uint64_t seq_ = 0;
    uint64_t scopeSeq_ = 0;
    int intervalSeq_ = 0;
    int depth_ = 0;  // advances in progress (0 or 1)
    std::map<Key, Entry> queue_;
    std::map<int, Key> intervals_;    // handle -> queue key
    std::map<uint64_t, Key> delays_;  // delay id (seq) -> queue key
    std::function<void()> frameWork_;
    std::function<bool()> frameIdle_;
};

}  // namespace plat
