/*
 * Opens addresses named by settings keys. removeEventFun also takes off the stage handlers that
 * titlePage put on, then goes on to rateFun.
 */
#include "shell/Arm.h"
#include "shell/Mainclass.h"

namespace shell {

void Mainclass::rateFun() { openSetting(platform(), "rateUrl"); }

void Mainclass::decorefun() { openSetting(platform(), "developerUrl"); }

void Mainclass::removeEventFun() {
    if (auto& stage = platform().stage) {
        stage->off(plat::EventType::Activate, "onActivate");
        stage->off(plat::EventType::Deactivate, "onDeactivate");
    }
    rateFun();
}

}  // namespace shell
