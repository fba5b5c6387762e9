#pragma once

namespace plat {
struct Platform;
}

namespace plat::sdl {

// True while displayed frames change something: a tween runs, an object on the display
// listens to EnterFrame, or a timeline of more than one frame plays. Otherwise the window
// sleeps until the next delay or input.
bool wantsFrames(const Platform& platform);

}  // namespace plat::sdl
