#pragma once

#include <cstdint>

#include "platform/services/AppHost.h"

namespace plat {

class EventLog;

// Everything is loaded from the start, the display requests only take note, exit ends the
// script run.
class HeadlessHost : public AppHost {
public:
    explicit HeadlessHost(EventLog& log) : log_(log) {}
    uint64_t bytesLoaded() const override { return loaded_; }
    uint64_t bytesTotal() const override { return total_; }
    void setFullScreenExactFit() override { fullScreen_ = true; }
    void keepAwake(bool on) override { awake_ = on; }
    void exit() override;
    bool exitRequested() const override { return exit_; }
    // Tests can hold the load back to check the preloader.
    void setLoad(uint64_t loaded, uint64_t total) {
        loaded_ = loaded;
        total_ = total;
    }
    bool fullScreen() const { return fullScreen_; }
    bool awake() const { return awake_; }

private:
    EventLog& log_;
    uint64_t loaded_ = 1, total_ = 1;
    bool fullScreen_ = false, awake_ = false, exit_ = false;
};

}  // namespace plat
