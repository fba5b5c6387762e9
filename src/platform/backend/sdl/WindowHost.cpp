/*
 * Applies full screen and keep-awake to SDL after passing the app's request to the wrapped host.
 */
#include "platform/backend/sdl/WindowHost.h"

#include "platform/backend/headless/HeadlessHost.h"

namespace plat::sdl {

WindowHost::WindowHost(std::unique_ptr<AppHost> replaced, SDL_Window* window)
    : inner_(std::move(replaced)), window_(window) {
    // Only this kind of host is asked for earlier requests; with another, nothing is carried over.
    if (auto* noted = dynamic_cast<HeadlessHost*>(inner_.get())) {
        if (noted->fullScreen()) setFullScreen(true);
        if (noted->awake()) keepAwake(true);
    }
}

void WindowHost::setFullScreenExactFit() {
    inner_->setFullScreenExactFit();
    setFullScreen(true);
}

void WindowHost::keepAwake(bool on) {
    inner_->keepAwake(on);
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Reads the state from SDL instead of a flag of its own, and leaves the wrapped host untold.
void WindowHost::toggleFullScreen() { setFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0); }

void WindowHost::setFullScreen(bool on) {
    // Desktop full screen keeps the display's mode; the picture is stretched to fit anyway.
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace plat::sdl
