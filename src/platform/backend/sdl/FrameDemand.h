#pragma once

#include <cstdint>

namespace plat {
struct Platform;
}

namespace plat::sdl {

// The next moment the window should wake for a displayed frame: the next frame time while an
// object on the display listens to EnterFrame, a timeline of more than one frame plays on it,
// or a tween may change what shows; the end of a hidden tween (its call keeps its frame);
// otherwise never, and the window sleeps until the next delay or input.
int64_t nextFrameWanted(const Platform& platform);

}  // namespace plat::sdl
