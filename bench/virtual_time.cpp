// How fast virtual time runs headless: one hour on level 1's page (its clock ticking, the shell
// as a player leaves it on the way there), passed in one-second waits as scripts pass time.

#include <chrono>
#include <cstdio>
#include <sstream>

#include "GamePlay.h"

int main() {
    std::ostringstream sink;
    plat::PlatformOptions opts;
    opts.out = &sink;
    opts.seed = 1;
    opts.adsLoadMs = -1;
    plat::Platform p(opts);
    bench::startGame(p);
    auto* shell = shell::shellOf(p);

    // The way a player goes: the title page, the strip paged to level 1, level 1.
    auto waitMs = [&](int64_t ms) { p.clock.advanceBy(ms); };
    waitMs(5000);
    bool ok = bench::tap(p, "play_btn");
    for (int i = 0; i < 9 && ok; ++i) {
        waitMs(1000);
        ok = bench::tap(p, "nextlevel");
    }
    waitMs(1000);
    ok = ok && bench::tap(p, "coml.comlevel.levl1");
    waitMs(0);
    if (!ok || shell->currentLabel() != "addlevel") {
        std::fprintf(stderr, "virtual_time: did not reach level 1's page\n");
        return 1;
    }

    constexpr int64_t kHourMs = 3600 * 1000;
    const int64_t from = p.clock.now();
    const uint64_t framesBefore = p.clock.frameCount();
    auto start = std::chrono::steady_clock::now();
    for (int64_t t = 1000; t <= kHourMs; t += 1000) p.clock.advanceTo(from + t);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("one virtual hour on level 1's page: %.3f s wall, %.0fx real time, peak RSS %ld MB\n", wall,
                wall > 0 ? kHourMs / 1000.0 / wall : 0.0, bench::procStatus("VmHWM") / 1024);
    std::printf("frames passed: %llu, level clock: %d s, page: %s\n",
                static_cast<unsigned long long>(p.clock.frameCount() - framesBefore), shell->timeCount[1],
                shell->currentLabel().c_str());
    return shell->timeCount[1] >= 3600 ? 0 : 1;
}
