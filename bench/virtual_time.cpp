// How fast virtual time runs: one hour with a level clock ticking and a timeline playing,
// as a long headless walkthrough would spend it. Prints virtual seconds per wall second.

#include <chrono>
#include <cstdio>
#include <sstream>

#include "platform/Platform.h"

int main() {
    std::ostringstream sink;
    plat::PlatformOptions opts;
    opts.out = &sink;
    opts.seed = 1;
    plat::Platform p(opts);
    plat::Scope scope(p.clock);

    auto clip = std::make_shared<plat::Timeline>(p);
    clip->setFrames(7);  // 108000 frames later it stands on frame 5
    clip->play();
    p.stage->addChild(clip);
    long ticks = 0;
    p.clock.every(scope, 1000, [&] { ++ticks; });

    constexpr int64_t kHourMs = 3600 * 1000;
    auto start = std::chrono::steady_clock::now();
    // In one-second waits, the way scripts pass time.
    for (int64_t t = 1000; t <= kHourMs; t += 1000) p.clock.advanceTo(t);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("virtual time: %.0f s in %.3f s of wall time\n", kHourMs / 1000.0, wall);
    std::printf("frames: %llu, interval calls: %ld, timeline on frame %d\n",
                static_cast<unsigned long long>(p.clock.frameCount()), ticks, clip->currentFrame());
    std::printf("virtual seconds per wall second: %.0f\n", wall > 0 ? kHourMs / 1000.0 / wall : 0.0);
    return ticks == 3600 ? 0 : 1;
}
