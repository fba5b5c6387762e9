#pragma once

#include <string>

#include "platform/backend/sdl/Window.h"

namespace app {

// What the game says on standard error, and the status it exits with, when its window does
// not open: "no display" only when there is none, otherwise the step that failed.
struct WindowFailureReport {
    int status;
    std::string line;
};
WindowFailureReport windowFailure(plat::WindowRun::Failure kind, const std::string& why);

}  // namespace app
