#pragma once

#include <cstdint>
#include <functional>

namespace plat {

// What the game asks of the device it runs on.
class AppHost {
public:
    virtual ~AppHost() = default;
    // The load state of the app's own content, in bytes.
    virtual uint64_t bytesLoaded() const = 0;
    virtual uint64_t bytesTotal() const = 0;
    // Full screen with exact-fit scaling (stretched both ways, aligned top-left).
    virtual void setFullScreenExactFit() = 0;
    virtual void keepAwake(bool on) = 0;
    // Ends the app after the current turn.
    virtual void exit() = 0;
    virtual bool exitRequested() const = 0;
};

}  // namespace plat
