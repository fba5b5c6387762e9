/*
 * Runs the HTTP service against a loopback server and checks when callbacks run, what they receive
 * and what is logged. In deterministic mode a result is handed over when the test moves the clock
 * past the latency; in real-time mode the worker signals a wake-up and the test collects the
 * result with poll(). In both modes get() returns before any callback runs. Abandoning a fetch,
 * releasing its scope or destroying the service keeps its callbacks from running.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/services/Http.h"
#include "platform/support/LoopbackServer.h"
#include "platform/support/ServiceFixture.h"

using namespace testsupport;
using plat::Http;

namespace {

const std::string kLevel = "level file bytes";
// The largest body the service accepts here. The two big routes send 64 times as much, 65536
// bytes.
constexpr std::size_t kCap = 1024;

std::map<std::string, LoopbackServer::Route> routes() {
    using R = LoopbackServer::Route;
    // The third field makes the server hold the connection without answering. The fourth, when
    // false, leaves out Content-Length, so the excess can be noticed only while the body is being
    // read.
    return {
        {"/level11", R{200, kLevel}},
        {"/empty", R{200, ""}},
        {"/exactlyCap", R{200, std::string(kCap, 'x')}},
        {"/missing", R{404, "not here"}},
        {"/broken", R{500, ""}},
        {"/stall", R{200, "", true}},
        {"/big", R{200, std::string(kCap * 64, 'x')}},
        {"/bigNoLength", R{200, std::string(kCap * 64, 'x'), false, false}},
    };
}

// What the callbacks of one fetch saw.
struct Result {
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    std::optional<std::string> done;
    std::optional<std::string> failed;
    // Zero means that none of the three callbacks has run; a set optional counts as one.
    int calls() const { return static_cast<int>(progress.size()) + done.has_value() + failed.has_value(); }
    // The callbacks hold this object's address, so it must stay in place for as long as the fetch
    // can still call back.
    plat::HttpCallbacks callbacks() {
        return {[this](std::size_t l, std::size_t t) { progress.emplace_back(l, t); },
                [this](std::string b) { done = std::move(b); }, [this](std::string r) { failed = std::move(r); }};
    }
};

// Members are destroyed in reverse order, so http stops its work before the server, the scope, the
// log and the clock go away.
struct HttpTest : ::testing::Test {
    LoggedClock lc;
    plat::Scope scope{lc.clock};
    LoopbackServer server{routes()};
    Http http{lc.clock, lc.log, Http::Mode::Deterministic};

    HttpTest() {
        // Small limits keep the stalled case short; the only real wait is the worker's I/O.
        http.setLimits({300, 300, kCap});
        http.setLatencyMs(200);
    }
};

TEST_F(HttpTest, AFetchIsHandedOverAfterItsLatency) {
    Result r;
    auto url = server.url("/level11");
    auto id = http.get(scope, url, r.callbacks());
    EXPECT_GT(id, 0u);
    EXPECT_EQ(r.calls(), 0);  // never inside get()
    EXPECT_TRUE(lc.logged("t=0 http get " + url));
    EXPECT_TRUE(http.busy());

    // 199 ms is one short of the latency and the next millisecond completes it, which pins the
    // hand-over to t=200 exactly.
    lc.clock.advanceBy(199);
    EXPECT_EQ(r.calls(), 0);
    lc.clock.advanceBy(1);
    ASSERT_TRUE(r.done.has_value());
    EXPECT_EQ(*r.done, kLevel);
    EXPECT_FALSE(r.failed.has_value());
    ASSERT_FALSE(r.progress.empty());
    // The last progress call reports the full size as both loaded and total, here 16 and 16.
    EXPECT_EQ(r.progress.back(), std::make_pair(kLevel.size(), kLevel.size()));
    EXPECT_TRUE(lc.logged("t=200 http done " + url + " " + std::to_string(kLevel.size())));
    EXPECT_FALSE(http.busy());
}

TEST_F(HttpTest, AnswersUpToTheCapAreDone) {
    for (std::string path : {"/empty", "/exactlyCap"}) {
        SCOPED_TRACE(path);
        Result r;
        http.get(scope, server.url(path), r.callbacks());
        lc.clock.advanceBy(200);
        ASSERT_TRUE(r.done.has_value()) << r.failed.value_or("");
        // A body of exactly 1024 bytes is still accepted, so the cap is inclusive.
        EXPECT_EQ(r.done->size(), path == "/empty" ? 0 : kCap);
    }
}

TEST_F(HttpTest, FailuresAreHandedOverWithAReason) {
    struct Case {
        std::string url;
        // Matching a part leaves room for differences in wording; "onnect" fits the word with a
        // capital or a small first letter.
        std::string reasonPart;
    };
    // The port was bound for a moment and released again, so the connection has no listener to
    // answer it.
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/level11";
    const Case cases[] = {
        {server.url("/missing"), "HTTP 404"},
        {server.url("/broken"), "HTTP 500"},
        {server.url("/stall"), "timed out"},
        {server.url("/big"), "too large"},
        {server.url("/bigNoLength"), "too large"},
        {refused, "onnect"},
        {"ftp://127.0.0.1/level11", "unsupported scheme: ftp"},
        {"file:///etc/passwd", "unsupported scheme: file"},
        {"no address at all", "unsupported scheme"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so that the count of failure lines below covers this fetch alone.
        lc.lines.clear();
        Result r;
        http.get(scope, c.url, r.callbacks());
        EXPECT_EQ(r.calls(), 0);
        lc.clock.advanceBy(200);
        ASSERT_TRUE(r.failed.has_value());
        EXPECT_NE(r.failed->find(c.reasonPart), std::string::npos) << *r.failed;
        EXPECT_FALSE(r.done.has_value());
        auto failedLines = lc.linesWith("http failed " + c.url + " " + *r.failed);
        EXPECT_EQ(failedLines.size(), 1u);
    }
}

TEST_F(HttpTest, AnUnsupportedSchemeFailsOnTheNextTurn) {
    Result r;
    http.get(scope, "gopher://127.0.0.1/", r.callbacks());
    EXPECT_EQ(r.calls(), 0);
    // No time passes here: with no network request to make, the failure does not wait for the 200
    // ms latency.
    lc.clock.runDue();
    EXPECT_TRUE(r.failed.has_value());
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpTest, AnAbandonedFetchGivesNoCallback) {
    Result stalled, normal;
    auto a = http.get(scope, server.url("/stall"), stalled.callbacks());
    auto b = http.get(scope, server.url("/level11"), normal.callbacks());
    http.abandon(a, "dropped");
    http.abandon(b, "dropped");
    http.abandon(b, "again");      // twice is once
    http.abandon(999, "unknown");  // nothing
    EXPECT_FALSE(http.busy());
    // Well past both the latency and the 300 ms limits, so a late result or a late timeout would
    // show up.
    lc.clock.advanceBy(1000);
    EXPECT_EQ(stalled.calls(), 0);
    EXPECT_EQ(normal.calls(), 0);
    EXPECT_TRUE(lc.linesWith("http done").empty());
    // The log closes each fetch it opened, once, with the reason it was dropped.
    EXPECT_EQ(lc.linesWith("http failed"),
              (std::vector<std::string>{"t=0 http failed " + server.url("/stall") + " dropped",
                                        "t=0 http failed " + server.url("/level11") + " dropped"}));
}

TEST_F(HttpTest, AReleasedScopeDropsItsFetches) {
    Result r;
    {
        plat::Scope room(lc.clock);
        http.get(room, server.url("/level11"), r.callbacks());
    }
    EXPECT_FALSE(http.busy());
    lc.clock.advanceBy(1000);
    EXPECT_EQ(r.calls(), 0);
}

TEST_F(HttpTest, AbandoningFromTheProgressCallStopsTheResult) {
    bool doneRan = false;
    // Declared before the call and captured by reference, because the progress callback needs the
    // value get() returns. That works since the callback runs only after get() has come back.
    uint64_t id = 0;
    id = http.get(
        scope, server.url("/level11"),
        {[&](std::size_t, std::size_t) { http.abandon(id, "dropped"); }, [&](std::string) { doneRan = true; }, {}});
    lc.clock.advanceBy(200);
    EXPECT_FALSE(doneRan);
    EXPECT_TRUE(lc.linesWith("http done").empty());
}

TEST_F(HttpTest, ACallbackMayStartTheNextFetch) {
    Result second;
    // Empty progress and done callbacks are allowed. The nested fetch starts at t=200 and its own
    // latency counts from there, so it is handed over at t=400, not in the same turn.
    http.get(scope, server.url("/missing"),
             {{}, {}, [&](std::string) { http.get(scope, server.url("/level11"), second.callbacks()); }});
    lc.clock.advanceBy(200);
    EXPECT_EQ(second.calls(), 0);
    EXPECT_TRUE(http.busy());
    lc.clock.advanceBy(200);
    EXPECT_EQ(second.done, kLevel);
}

TEST_F(HttpTest, DestroyingTheServiceStopsAStalledFetch) {
    Result r;
    {
        Http longWait(lc.clock, lc.log, Http::Mode::Deterministic);
        longWait.setLimits({60000, 60000, kCap});
        longWait.get(scope, server.url("/stall"), r.callbacks());
        // Makes sure the request has reached the server, so that the destructor meets a fetch that
        // is really stalled and not one still waiting to start.
        ASSERT_TRUE(server.waitForRequests(1));
    }  // must not wait out the limits
    lc.clock.advanceBy(1000);
    EXPECT_EQ(r.calls(), 0);
}

// Real time: results arrive through poll(), woken by the worker.
struct RealTimeHttpTest : HttpTest {
    Http live{lc.clock, lc.log, Http::Mode::RealTime};
    std::mutex m;
    std::condition_variable cv;
    // Guarded by m, since the wake-up callback and the test's own thread both use it.
    int wakes = 0;

    RealTimeHttpTest() {
        live.setLimits({300, 300, kCap});
        live.setWakeUp([this] {
            std::lock_guard lock(m);
            ++wakes;
            cv.notify_all();
        });
    }
    // Blocks until the worker has finished its network I/O (or a generous bound passed).
    void waitForWake(int n) {
        std::unique_lock lock(m);
        // The count is checked before sleeping, so a wake that came earlier is not missed. Running
        // out of time is not reported here; the checks that follow would fail instead.
        cv.wait_for(lock, std::chrono::seconds(10), [&] { return wakes >= n; });
    }
};

TEST_F(RealTimeHttpTest, PollHandsOverFinishedResults) {
    Result ok, missing;
    live.get(scope, server.url("/level11"), ok.callbacks());
    live.get(scope, server.url("/missing"), missing.callbacks());
    EXPECT_EQ(ok.calls() + missing.calls(), 0);
    // One wake for each fetch, so a single poll() can hand over both results.
    waitForWake(2);
    EXPECT_TRUE(live.poll());
    EXPECT_EQ(ok.done, kLevel);
    EXPECT_TRUE(missing.failed.has_value());
    EXPECT_FALSE(live.poll());
    EXPECT_FALSE(live.busy());
}

TEST_F(RealTimeHttpTest, AnAbandonedResultIsNotPolled) {
    Result r;
    auto id = live.get(scope, server.url("/level11"), r.callbacks());
    waitForWake(1);
    // The result is finished but not yet handed over, and abandoning must drop it even at this
    // stage.
    live.abandon(id, "dropped");
    EXPECT_FALSE(live.poll());
    EXPECT_EQ(r.calls(), 0);
}

TEST_F(RealTimeHttpTest, AnUnsupportedSchemeFailsAtTheNextPoll) {
    Result r;
    live.get(scope, "ftp://127.0.0.1/", r.callbacks());
    EXPECT_EQ(r.calls(), 0);
    // No wait is needed, as the refusal involves no network I/O.
    EXPECT_TRUE(live.poll());
    EXPECT_TRUE(r.failed.has_value());
}

}  // namespace
