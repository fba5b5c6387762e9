#pragma once

#include <cstdint>

namespace plat {
struct Platform;
struct WindowRun;
}  // namespace plat

namespace app {

// How a script's time passes: on the virtual clock headless, in real time in the window.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Lets `ms` pass; 0 runs what is already due.
    virtual void wait(int64_t ms) = 0;
    // Lets the next displayed frame pass if it comes within `budget` ms; returns the time
    // that passed (0: the frame would come too late, nothing ran).
    virtual int64_t frame(int64_t budget) = 0;
};

class HeadlessPacer : public Pacer {
public:
    explicit HeadlessPacer(plat::Platform& platform) : platform_(platform) {}
    void wait(int64_t ms) override;
    int64_t frame(int64_t budget) override;

private:
    plat::Platform& platform_;
};

// A script replayed visibly: every wait becomes real time of the window loop.
class WindowPacer : public Pacer {
public:
    explicit WindowPacer(plat::WindowRun& run) : run_(run) {}
    void wait(int64_t ms) override;
    int64_t frame(int64_t budget) override;

private:
    plat::WindowRun& run_;
};

}  // namespace app
