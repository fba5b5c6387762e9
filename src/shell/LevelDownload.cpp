/*
 * Fetches a level file over HTTP, compares its digest with the one in the settings, and runs it in
 * a runtime whose display goes into the game page's container. start() first ends the previous
 * visit, then the fetch's callback leads through the digest test and the run to onChildComplete(),
 * which shows the level and starts its clock. The visit number ties these steps together: leave()
 * raises it, so a callback holding an older number does nothing.
 */
#include "shell/LevelDownload.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "shell/Mainclass.h"
#include "shell/levelfiles/LevelRuntime.h"

namespace shell {

namespace {

constexpr int kFirst = 11, kLast = 24;

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

struct LevelDownload::Impl {
    explicit Impl(Mainclass& s) : shell(s), platform(s.platform()) {
        const auto& settings = platform.settings;
        std::string server = settings.get("levelServer");
        // "host/x" becomes "host/x/" before the path is added; an empty setting gets no slash,
        // which leaves a relative path.
        if (!server.empty() && server.back() != '/') server += '/';
        for (int n = kFirst; n <= kLast; ++n) {
            URLArray[n] = server + "games/sablewick/level" + std::to_string(n) + ".lua";
            levelDigests[n] = lower(settings.get("levelDigest" + std::to_string(n)));
        }
    }

    Mainclass& shell;
    plat::Platform& platform;
    // Both arrays are indexed by level number, so entries 0 to 10 stay empty.
    std::array<std::string, kLast + 1> URLArray;
    std::array<std::string, kLast + 1> levelDigests;
    // Each visit of the game page has its own number and scope: whatever arrives for an
    // earlier visit finds a different number, or never arrives because its scope is gone.
    uint64_t visit = 0;
    std::optional<plat::Scope> visitScope;
    uint64_t urlRequest = 0;  // the fetch in flight, 0 for none
    int lev = 0;
    std::shared_ptr<levelfiles::LevelRuntime> running;
    plat::ObjectPtr ldr;

    void trace(const std::string& text) { platform.log.trace("level " + std::to_string(lev) + ": " + text); }

    // Runs at each start, so a changed setting takes effect with the next fetch. The connect
    // timeout is cut to the transfer timeout: 10000 against a transfer limit of 3000 becomes 3000.
    void applyHttpSettings() {
        const auto& s = platform.settings;
        plat::HttpLimits limits = platform.http->limits();
        limits.transferTimeoutMs = s.getInt("httpTimeoutMs", limits.transferTimeoutMs);
        limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, limits.transferTimeoutMs);
        // A negative setting is raised to 0 before the cast, since -1 as size_t would be the
        // largest limit there is.
        limits.maxBytes =
            static_cast<std::size_t>(std::max<long>(0, s.getInt("httpMaxBytes", static_cast<long>(limits.maxBytes))));
        platform.http->setLimits(limits);
        if (s.known("httpLatencyMs")) platform.http->setLatencyMs(std::max<long>(0, s.getInt("httpLatencyMs", 0)));
    }

    void start(int n) {
        leave();
        lev = n;
        visitScope.emplace(platform.clock);
        applyHttpSettings();
        // Copied after leave() has raised the number, so the callbacks carry this visit's own
        // value.
        uint64_t v = visit;
        plat::HttpCallbacks cb;
        cb.done = [this, v](std::string bytes) {
            if (v != visit) return;
            urlRequest = 0;
            onBytesComplete(bytes);
        };
        // A failed fetch ends the road here: the loading sign stays, no clock starts.
        cb.failed = [this, v](const std::string&) {
            if (v == visit) urlRequest = 0;
        };
        urlRequest = platform.http->get(*visitScope, URLArray[n], std::move(cb));
    }

    void onBytesComplete(const std::string& bytes) {
        // The downloaded code runs only if it is exactly the file this build expects.
        const std::string& expected = levelDigests[lev];
        // A level with no digest in the settings is refused as well.
        if (expected.empty() || plat::sha256Hex(bytes) != expected) {
            trace("digest differs, the file is not run");
            return;
        }
        std::string whyNot;
        auto rt = levelfiles::LevelRuntime::create(platform, shell, lev, {}, &whyNot);
        if (!rt) {
            trace("its sandbox cannot be made: " + whyNot);
            return;
        }
        ldr = std::make_shared<plat::DisplayObject>(platform);
        ldr->setName("ldr");
        ldr->addChild(rt->display());
        // Set before the run so that a leave() called from inside the chunk can end this runtime;
        // the local rt keeps the object alive until run() returns.
        running = rt;
        progressHandler(bytes.size(), bytes.size());
        uint64_t v = visit;
        auto err = rt->run(bytes);
        // By now leave() has cleared running and ldr, or a new start() has filled them for another
        // level, so neither may be touched.
        if (v != visit) return;  // the chunk itself left the page
        if (err) {
            trace(*err);
            running.reset();
            ldr.reset();
            return;
        }
        onChildComplete();
    }

    // Traces the loaded share rounded to two decimals: 1 of 3 bytes gives 0.33, equal counts give
    // 1. An empty file returns early to avoid dividing by zero.
    void progressHandler(std::size_t loaded, std::size_t total) {
        if (total == 0) return;
        double fraction = std::round(static_cast<double>(loaded) / static_cast<double>(total) * 100) / 100;
        char text[32];
        std::snprintf(text, sizeof text, "%g", fraction);
        platform.log.trace(text);
    }

    // The clock starts last, so neither the download nor the chunk's first run counts as playing
    // time. Without a container nothing is shown and no clock starts.
    void onChildComplete() {
        plat::DisplayObject* cont = shell.cont_mc();
        if (!cont) return;
        if (auto* sign = shell.loader_mc()) sign->setVisible(false);
        cont->addChild(ldr);
        shell.startClock(lev);
    }

    // The number rises first, so a callback set off by the steps below already counts as stale. A
    // second call in a row finds nothing left to drop.
    void leave() {
        ++visit;
        if (urlRequest != 0) platform.http->abandon(std::exchange(urlRequest, 0), "the game page was left");
        visitScope.reset();
        if (running) {
            running->end();
            running.reset();
        }
        if (ldr) {
            ldr->removeFromParent();
            ldr.reset();
        }
    }
};

LevelDownload::LevelDownload(Mainclass& shell) : impl_(std::make_unique<Impl>(shell)) {}

LevelDownload::~LevelDownload() { impl_->leave(); }

void LevelDownload::start(int level) {
    // A level outside 11 to 24 is ignored before leave() is reached, so a running level goes on.
    if (level < kFirst || level > kLast) return;
    impl_->start(level);
}

void LevelDownload::leave() { impl_->leave(); }

void defineDownloadSettings(plat::Settings& settings) {
    plat::HttpLimits defaults;
    settings.define("httpLatencyMs", "0");
    settings.define("httpTimeoutMs", std::to_string(defaults.transferTimeoutMs));
    settings.define("httpMaxBytes", std::to_string(defaults.maxBytes));
}

}  // namespace shell
