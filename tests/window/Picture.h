// A picture of the screen's size, drawn by the software renderer as the window and the
// screenshots draw.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/backend/sdl/Renderer.h"
#include "platform/display/Stage.h"

namespace testsupport {

struct Picture {
    plat::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(plat::Stage::kWidth), static_cast<int>(plat::Stage::kHeight), 32, SDL_PIXELFORMAT_RGB888)};
    plat::sdl::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};

    const uint32_t* row(int y) const { return static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4; }
    uint32_t pixel(int x, int y) const { return row(y)[x]; }

    // The first pixel that differs from the other picture's, as "x,y"; empty when none does.
    std::string firstDifference(const Picture& o) const {
        const SDL_Surface& a = *surface;
        for (int y = 0; y < a.h; ++y) {
            if (std::memcmp(row(y), o.row(y), static_cast<std::size_t>(a.w) * 4) == 0) continue;
            for (int x = 0; x < a.w; ++x)
                if (pixel(x, y) != o.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
        }
        return {};
    }
    bool sameAs(const Picture& o) const { return firstDifference(o).empty(); }

    // Pixels other than the given backdrop colour.
    long pixelsOtherThan(uint32_t rgb) const {
        long n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if ((pixel(x, y) & 0xFFFFFF) != rgb) ++n;
        return n;
    }
};

}  // namespace testsupport
