/*
 * A frame listener compares the host's byte counts with a whole-number counter that sets the bar's
 * scale; at 100 it removes itself and leaves a delayed call to move the shell to frame 2.
 */
#include "shell/Preloader.h"

#include <cmath>

#include "shell/Mainclass.h"

namespace shell {

PreloaderClass::PreloaderClass(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {
    on(plat::EventType::EnterFrame, "loadTick", [this](plat::Event&) { loadTick(); });
}

void PreloaderClass::loadTick() {
    const auto& host = *platform().host;
    uint64_t total = host.bytesTotal();
    // Nothing known yet counts as nothing loaded.
    txtPerct =
        total == 0 ? 0 : std::floor(static_cast<double>(host.bytesLoaded()) / static_cast<double>(total) * 100 + 0.5);
    if (txtPerct > loadedval) loadedval += 1;
    if (auto* bar = child("bar_mc")) bar->setScaleX(loadedval / 100);
    // Steps of 1 from 0 meet 100 exactly, and rounding lets 399 of 400 bytes count as 100.
    if (loadedval == 100 && txtPerct >= 100 && !loadingVar) {
        loadingVar = true;
        off(plat::EventType::EnterFrame, "loadTick");
        platform().clock.after(scope_, 1000, [this] { loadCompleteFun(); });
    }
}

void PreloaderClass::loadCompleteFun() {
    if (auto* shell = shellOf(platform())) shell->gotoAndPlay(2);
}

}  // namespace shell
