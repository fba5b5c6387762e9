#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace plat {

struct Platform;

// Renders the whole screen as a player sees it into a PNG (software renderer, no window).
// False with a reason when it cannot.
bool renderToPng(Platform& platform, const std::filesystem::path& file, std::string* error);

// The window run: opens the SDL window, feeds the clock real time and input, draws on change.
// `step` (optional) is called once per loop turn before waiting; it returns false to end the run
// (the driver replaying a script visibly). Returns the process exit status.
struct WindowRun {
    virtual ~WindowRun() = default;
    // Opens window, renderer and audio; false with a reason (no display).
    virtual bool open(std::string* error) = 0;
    // Runs the real-time loop for `ms` milliseconds of real time (input, clock, drawing).
    virtual void runFor(int64_t ms) = 0;
    // Runs until the app asks to exit or the window is closed.
    virtual void runUntilExit() = 0;
};
std::unique_ptr<WindowRun> makeWindowRun(Platform& platform);

}  // namespace plat
