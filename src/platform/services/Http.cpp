#include "platform/services/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/services/EventLog.h"
#include "platform/services/UrlScheme.h"

namespace plat {

namespace {

struct Outcome {
    bool ok = false;
    std::string bytes;
    std::string reason;
};

// One fetch. The worker writes `out` and then sets `finished`; the game thread reads `out`
// only after joining the worker. Everything else belongs to the game thread.
struct Fetch {
    uint64_t id = 0;
    std::string url;
    HttpCallbacks cb;
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
    bool abandoned = false;
    uint64_t delayId = 0;
    Outcome out;
    std::jthread worker;  // last member: joined before the rest goes
};

// Sits in the hand-over delay. When the delay dies without running (its scope was released,
// or the clock went first) the fetch is dropped as if abandoned, so no callback outlives the
// scope that asked for it.
struct HandoverGuard {
    explicit HandoverGuard(std::weak_ptr<Fetch> f) : fetch(std::move(f)) {}
    ~HandoverGuard() {
        if (fired) return;
        if (auto f = fetch.lock()) {
            f->abandoned = true;
            f->abort = true;
        }
    }
    HandoverGuard(const HandoverGuard&) = delete;
    HandoverGuard& operator=(const HandoverGuard&) = delete;
    std::shared_ptr<Fetch> fire() {
        fired = true;
        return fetch.lock();
    }
    std::weak_ptr<Fetch> fetch;
    bool fired = false;
};

struct Transfer {
    CURL* handle;
    const std::atomic<bool>* abort;
    std::size_t maxBytes;
    std::string bytes;
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * count;
    long status = 0;
    curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return 0;  // an error page's body is of no use; the status says it all
    if (t->bytes.size() + len > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // stops the transfer at once
    }
    t->bytes.append(data, len);
    return len;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

Outcome failure(std::string reason) { return Outcome{false, {}, std::move(reason)}; }

// The blocking part, on the worker thread.
Outcome transfer(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& abort) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) return failure("cannot start a transfer");
    Transfer t{h.get(), &abort, limits.maxBytes, {}};
    char err[CURL_ERROR_SIZE] = {};
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Neither the address nor a redirect may lead anywhere but the web.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    // The transfer gets its full time even after a slow connect.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.connectTimeoutMs + limits.transferTimeoutMs);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "roomescape");

    CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return failure("HTTP " + std::to_string(status));
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return failure("too large: over " + std::to_string(limits.maxBytes) + " bytes");
    if (rc != CURLE_OK) return failure(err[0] ? std::string(err) : std::string(curl_easy_strerror(rc)));
    return Outcome{true, std::move(t.bytes), {}};
}

}  // namespace

struct Http::Impl {
    explicit Impl(EventLog& l) : log(l) {}
    EventLog& log;
    std::map<uint64_t, std::shared_ptr<Fetch>> fetches;  // by id, so results go in request order
    uint64_t seq = 0;

    bool live(const Fetch& f) const { return !f.abandoned && fetches.count(f.id) > 0; }

    // Forgets the abandoned fetches whose worker has ended (joining them costs nothing).
    void reap() {
        std::vector<uint64_t> gone;
        for (auto& [id, f] : fetches)
            if (f->abandoned && f->finished.load()) gone.push_back(id);
        for (auto id : gone) fetches.erase(id);
    }

    // Runs the callbacks of a finished, joined fetch. It leaves the books before its last
    // call, so that call may start new fetches or find nothing busy.
    void deliver(const std::shared_ptr<Fetch>& f) {
        HttpCallbacks cb = std::move(f->cb);
        Outcome out = std::move(f->out);
        if (!out.ok) {
            log.write("http", "failed " + f->url + " " + out.reason);
            fetches.erase(f->id);
            if (cb.failed) cb.failed(out.reason);
            return;
        }
        if (cb.progress) cb.progress(out.bytes.size(), out.bytes.size());
        if (!live(*f)) return;  // abandoned from its own progress call
        log.write("http", "done " + f->url + " " + std::to_string(out.bytes.size()));
        fetches.erase(f->id);
        if (cb.done) cb.done(std::move(out.bytes));
    }

    void handOver(const std::shared_ptr<Fetch>& f) {
        if (!live(*f)) return;
        f->delayId = 0;
        // Deterministic: the result is due now, so wait for the worker (its limits bound this).
        if (f->worker.joinable()) f->worker.join();
        deliver(f);
    }
};

Http::Http(Clock& clock, EventLog& log, Mode mode) : clock_(clock), log_(log), mode_(mode) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_ = std::make_unique<Impl>(log);
}

Http::~Http() {
    for (auto& [id, f] : impl_->fetches) f->abort = true;
    for (auto& [id, f] : impl_->fetches)
        if (f->worker.joinable()) f->worker.join();
    impl_.reset();
    curl_global_cleanup();
}

uint64_t Http::get(Scope& scope, const std::string& url, HttpCallbacks cb) {
    impl_->reap();
    auto f = std::make_shared<Fetch>();
    f->id = ++impl_->seq;
    f->url = url;
    f->cb = std::move(cb);
    impl_->fetches.emplace(f->id, f);
    log_.write("http", "get " + url);

    bool web = isWebUrl(url);
    if (web) {
        Fetch* raw = f.get();  // the worker is a member of the fetch, so the fetch outlives it
        f->worker = std::jthread([raw, limits = limits_, wake = wake_] {
            raw->out = transfer(raw->url, limits, raw->abort);
            raw->finished = true;
            if (wake) wake();
        });
    } else {
        auto scheme = urlScheme(url);
        f->out = failure("unsupported scheme: " + (scheme.empty() ? std::string("none") : scheme));
        f->finished = true;
    }

    if (mode_ == Mode::Deterministic) {
        auto guard = std::make_shared<HandoverGuard>(f);
        // A refused address fails at once, on the next turn; a fetch takes its latency.
        f->delayId = clock_.after(scope, web ? latencyMs_ : 0, [this, guard] {
            if (auto fetch = guard->fire()) impl_->handOver(fetch);
        });
    } else if (!web && wake_) {
        wake_();
    }
    return f->id;
}

void Http::abandon(uint64_t id, const std::string& reason) {
    auto it = impl_->fetches.find(id);
    if (it == impl_->fetches.end() || it->second->abandoned) return;
    auto f = it->second;
    log_.write("http", "failed " + f->url + " " + reason);
    f->abandoned = true;
    f->abort = true;  // the worker's progress call stops the transfer
    if (f->delayId != 0) clock_.cancel(std::exchange(f->delayId, 0));
    impl_->reap();
}

bool Http::poll() {
    impl_->reap();
    if (mode_ != Mode::RealTime) return false;
    std::vector<std::shared_ptr<Fetch>> ready;
    for (auto& [id, f] : impl_->fetches)
        if (!f->abandoned && f->finished.load()) ready.push_back(f);
    bool any = false;
    for (auto& f : ready) {
        if (!impl_->live(*f)) continue;  // an earlier callback abandoned it
        if (f->worker.joinable()) f->worker.join();
        impl_->deliver(f);
        any = true;
    }
    return any;
}

bool Http::busy() const {
    for (auto& [id, f] : impl_->fetches)
        if (!f->abandoned) return true;
    return false;
}

}  // namespace plat
