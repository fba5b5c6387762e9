#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

class Clock;
class Scope;
class EventLog;

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long transferTimeoutMs = 20000;
    std::size_t maxBytes = 4 * 1024 * 1024;
};

struct HttpCallbacks {
    std::function<void(std::size_t loaded, std::size_t total)> progress;  // total 0: unknown
    std::function<void(std::string bytes)> done;
    std::function<void(std::string reason)> failed;
};

// GET of a URL's bytes, http and https only. The blocking transfer runs on a worker thread;
// every callback runs on the game thread.
//
// Deterministic mode (headless and tests): the result is handed over `latencyMs` of virtual
// time after the request, as a clock delay in the given scope; when that moment comes the game
// thread waits for the worker to finish (bounded by the time limits). Real-time mode (window):
// results are handed over by poll() as they arrive.
class Http {
public:
    enum class Mode { Deterministic, RealTime };
    Http(Clock& clock, EventLog& log, Mode mode);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void setLimits(HttpLimits l) { limits_ = l; }
    const HttpLimits& limits() const { return limits_; }
    void setLatencyMs(int64_t ms) { latencyMs_ = ms; }

    // Starts a fetch; returns an id above 0. Callbacks never run inside this call.
    uint64_t get(Scope& scope, const std::string& url, HttpCallbacks cb);
    // Drops the fetch's result: none of its callbacks will run. The event log closes the
    // fetch with `failed URL REASON`.
    void abandon(uint64_t id, const std::string& reason);
    // Real-time mode: hands over finished results. Returns true if any was handed over.
    bool poll();
    bool busy() const;
    // Called from worker threads when a result is ready (the window wakes its loop).
    void setWakeUp(std::function<void()> fn) { wake_ = std::move(fn); }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    Clock& clock_;
    EventLog& log_;
    Mode mode_;
    HttpLimits limits_;
    int64_t latencyMs_ = 0;
    std::function<void()> wake_;
};

}  // namespace plat
