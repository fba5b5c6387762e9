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

// The window run: opens the SDL window, feeds the clock real time and input, draws on change,
// and sleeps until the next due delay, frame (only while something animates) or input.
// While open, the platform's sound and host are the window's (speakers, full screen, keep-awake);
// they wrap the ones they replace, so the event log reads as in a headless run, and the old ones
// are given back when the run is destroyed.
struct WindowRun {
    virtual ~WindowRun() = default;
    // What stopped the window from opening.
    enum class Failure {
        None,
        NoDisplay,  // no video device, or only SDL's stand-in drivers that show nothing
        Fonts,      // the font library or the font file
        Window,     // SDL refused to make the window
        Drawing,    // the window has no surface to draw on
    };
    // Opens window, renderer, font and audio; false with a reason naming the step that failed
    // (the font file by name). No audio device is no failure: the game runs silent.
    virtual bool open(std::string* error) = 0;
    // After a failed open(): which step failed.
    virtual Failure failure() const = 0;
    // Runs the real-time loop for `ms` milliseconds of real time (input, clock, drawing);
    // returns early when the app asks to exit or the window is closed.
    virtual void runFor(int64_t ms) = 0;
    // Runs until the app asks to exit or the window is closed.
    virtual void runUntilExit() = 0;
};
std::unique_ptr<WindowRun> makeWindowRun(Platform& platform);

}  // namespace plat
