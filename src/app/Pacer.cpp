#include "app/Pacer.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/backend/sdl/Window.h"

namespace app {

void HeadlessPacer::wait(int64_t ms) {
    auto& clock = platform_.clock;
    const int64_t target = clock.now() + ms;
    // Moment by moment, so that time stops where the app asked to exit. Frames whose work
    // runs no code of the game are passed together.
    do {
        if (platform_.host->exitRequested()) return;
        clock.advanceTo(std::min(target, clock.nextDue(!clock.framesIdle())));
    } while (clock.now() < target);
}

int64_t HeadlessPacer::frame(int64_t budget) {
    auto& clock = platform_.clock;
    const int64_t start = clock.now();
    if (clock.nextFrameTime() - start > budget) return 0;
    clock.advanceOneFrame();
    return clock.now() - start;
}

void WindowPacer::wait(int64_t ms) { run_.runFor(ms); }

int64_t WindowPacer::frame(int64_t budget) {
    const int64_t step = std::min<int64_t>(budget, 1000 / plat::Clock::kFrameRate);
    if (step <= 0) return 0;
    run_.runFor(step);
    return step;
}

}  // namespace app
