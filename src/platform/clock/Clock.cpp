#include "platform/clock/Clock.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

namespace {

// Frame k (k >= 1) falls at floor(k * 1000 / 30) ms; nothing is drawn at time 0.
int64_t frameTime(uint64_t k) { return static_cast<int64_t>(k * 1000 / Clock::kFrameRate); }
// The last frame falling at or before `t` (t >= 0).
uint64_t lastFrameBy(int64_t t) { return (static_cast<uint64_t>(t + 1) * Clock::kFrameRate - 1) / 1000; }

// A timer of 0 ms would make an interval spin inside one moment for ever.
constexpr int64_t kMinPeriod = 1;

// Counts nested advances, so a callback that asks the clock to advance cannot run the
// callbacks queued behind it from inside its own call.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Scope::Scope(Clock& clock) : clock_(&clock), id_(clock.newScopeId()) {}

Scope::~Scope() { release(); }

void Scope::release() { clock_->releaseScope(id_); }

uint64_t Clock::after(Scope& scope, int64_t ms, std::function<void()> fn, std::weak_ptr<DisplayObject> tie, bool tied) {
    // A tie given without the flag still counts: only an empty reference means "untied".
    const std::weak_ptr<DisplayObject> none;
    tied = tied || tie.owner_before(none) || none.owner_before(tie);
    uint64_t seq = ++seq_;
    Key key{now_ + std::max<int64_t>(ms, 0), seq};
    queue_.emplace(key, Entry{key.first, seq, scope.id(), 0, 0, std::move(fn), std::move(tie), tied});
    delays_.emplace(seq, key);
    return seq;
}

void Clock::cancel(uint64_t delayId) {
    auto it = delays_.find(delayId);
    if (it == delays_.end()) return;
    queue_.erase(it->second);
    delays_.erase(it);
}

int Clock::every(Scope& scope, int64_t ms, std::function<void()> fn) {
    int handle = ++intervalSeq_;
    int64_t period = std::max(ms, kMinPeriod);
    uint64_t seq = ++seq_;
    Key key{now_ + period, seq};
    queue_.emplace(key, Entry{key.first, seq, scope.id(), handle, period, std::move(fn), {}, false});
    intervals_.emplace(handle, key);
    return handle;
}

void Clock::stopInterval(int handle) {
    auto it = intervals_.find(handle);
    if (it == intervals_.end()) return;
    queue_.erase(it->second);
    intervals_.erase(it);
}

bool Clock::intervalRunning(int handle) const { return intervals_.count(handle) > 0; }

void Clock::releaseScope(uint64_t scopeId) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->second.scope != scopeId) {
            ++it;
            continue;
        }
        if (it->second.interval != 0)
            intervals_.erase(it->second.interval);
        else
            delays_.erase(it->second.seq);
        it = queue_.erase(it);
    }
}

// Runs the earliest entry due at or before `upTo`. The entry leaves the queue before its
// call, and an interval's next call is queued before it, so whatever the call does to the
// clock (set, cancel, stop itself, release its scope) finds consistent books.
bool Clock::runOneDue(int64_t upTo) {
    if (queue_.empty() || queue_.begin()->first.first > upTo) return false;
    auto node = queue_.extract(queue_.begin());
    Entry& e = node.mapped();
    now_ = std::max(now_, e.due);
    if (e.interval == 0) {
        delays_.erase(e.seq);
        // The tied object stays alive through the call, even if the call takes it off the display.
        std::shared_ptr<DisplayObject> obj;
        if (e.tied) {
            obj = e.tie.lock();
            if (!obj || !obj->onStage()) return true;
        }
        auto fn = std::move(e.fn);
        if (fn) fn();
        return true;
    }
    // Interval: next call one period after this one was due, so calls never drift.
    auto fn = e.fn;  // the queued copy may die inside the call (the interval stops itself)
    uint64_t seq = ++seq_;
    Key next{e.due + e.period, seq};
    e.due = next.first;
    e.seq = seq;
    node.key() = next;
    intervals_[e.interval] = next;
    queue_.insert(std::move(node));
    if (fn) fn();
    return true;
}

void Clock::advanceTo(int64_t target) {
    // Time moves only from outside (the driver, the window loop, a test); an advance asked
    // from inside a callback would run later steps inside the current script.
    if (depth_ > 0) return;
    DepthGuard guard(depth_);
    target = std::max(target, now_);
    for (;;) {
        int64_t frameAt = frameTime(frames_ + 1);
        bool timerFirst = !queue_.empty() && queue_.begin()->first.first <= std::min(target, frameAt);
        if (timerFirst) {
            runOneDue(target);
            continue;
        }
        if (frameAt > target) break;
        if (framesIdle()) {
            // Up to the frame before the next due call (a call due at a frame time runs first).
            int64_t until = queue_.empty() ? target : std::min(target, queue_.begin()->first.first - 1);
            frames_ = std::max(frames_ + 1, lastFrameBy(until));
        } else {
            ++frames_;
        }
        now_ = frameTime(frames_);
        if (frameWork_) frameWork_();
    }
    now_ = target;
}

void Clock::advanceOneFrame() { advanceTo(nextFrameTime()); }

int64_t Clock::nextFrameTime() const {
    // advanceTo leaves now_ before the next frame, so it lies strictly after now.
    return frameTime(frames_ + 1);
}

int64_t Clock::nextDue(bool framesWanted) const {
    int64_t t = std::numeric_limits<int64_t>::max();
    if (!queue_.empty()) t = queue_.begin()->first.first;
    if (framesWanted) t = std::min(t, nextFrameTime());
    return t;
}

}  // namespace plat
