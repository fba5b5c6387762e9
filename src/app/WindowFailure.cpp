/*
 * Maps the step at which opening the window failed to an exit status and a line for standard
 * error, with `why` kept in each line.
 */
#include "app/WindowFailure.h"

#include "app/Driver.h"

namespace app {

WindowFailureReport windowFailure(plat::WindowRun::Failure kind, const std::string& why) {
    using Failure = plat::WindowRun::Failure;
    switch (kind) {
        case Failure::NoDisplay:
            return {kExitFailed, "roomescape: no display to open the window on (" + why +
                                     "); use --headless --script FILE to play without one"};
        case Failure::Fonts: return {kExitGameFailed, "roomescape: " + why};
        case Failure::Window: return {kExitNoWindow, "roomescape: " + why};
        case Failure::Drawing: return {kExitNoDrawing, "roomescape: " + why};
        case Failure::None: break;
    }
    // Reached through None or a value no case names, so every path returns a report.
    return {kExitGameFailed, "roomescape: the window did not open: " + why};
}

}  // namespace app
