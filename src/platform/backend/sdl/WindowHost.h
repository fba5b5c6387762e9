#pragma once

#include <memory>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/services/AppHost.h"

namespace plat::sdl {

// The device as the window sees it: the load state and the exit go through the host it
// replaces (so the event log reads as headless); full screen and keep-awake reach SDL.
class WindowHost : public AppHost {
public:
    // `replaced` must not be null. Requests it already took note of are carried out at once.
    WindowHost(std::unique_ptr<AppHost> replaced, SDL_Window* window);

    uint64_t bytesLoaded() const override { return inner_->bytesLoaded(); }
    uint64_t bytesTotal() const override { return inner_->bytesTotal(); }
    void setFullScreenExactFit() override;
    void keepAwake(bool on) override;
    void exit() override { inner_->exit(); }
    bool exitRequested() const override { return closed_ || inner_->exitRequested(); }

    void toggleFullScreen();
    // The player closed the window: the app ends without a word in the log.
    void windowClosed() { closed_ = true; }
    std::unique_ptr<AppHost> release() { return std::move(inner_); }

private:
    void setFullScreen(bool on);

    std::unique_ptr<AppHost> inner_;
    SDL_Window* window_;
    bool closed_ = false;
};

}  // namespace plat::sdl
