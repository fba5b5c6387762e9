/*
 * Each button arms its own press or click handler in the script of frame 1. The handler hands a
 * settings key to openSetting, so the code holds no address of its own.
 */
#include "shell/LinkButtons.h"

#include "shell/Arm.h"

namespace shell {

Symbol86_3515::Symbol86_3515(plat::Platform& platform) : plat::Timeline(platform) {
    addFrameScript(
        1, [this] { arm(child("more_btn"), plat::EventType::Press, "decorefun", *this, &Symbol86_3515::decorefun); });
}

void Symbol86_3515::decorefun() { openSetting(platform(), "storeSearchUrl"); }

bhdg_3646::bhdg_3646(plat::Platform& platform) : plat::Timeline(platform) {
    addFrameScript(1, [this] { arm(this, plat::EventType::Click, "decorefun", *this, &bhdg_3646::decorefun); });
}

void bhdg_3646::decorefun() { openSetting(platform(), "socialUrl"); }

}  // namespace shell
