/*
 * Draws the stage once, in full, into a surface in memory at the design size and writes it as a
 * PNG. The software renderer paints straight onto that surface, so it is made first and saved
 * after the drawing; a failing step ends the call with false.
 */
#include <SDL_image.h>

#include "platform/Platform.h"
#include "platform/backend/sdl/Renderer.h"
#include "platform/backend/sdl/Window.h"

namespace plat {

// Software rendering onto a plain surface needs no display, so a headless run takes shots too.
bool renderToPng(Platform& platform, const std::filesystem::path& file, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    sdl::FontSet fonts;
    if (!fonts.open(error)) return false;
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight), 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) return fail(std::string("cannot make the picture: ") + SDL_GetError());
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return fail(std::string("cannot draw the picture: ") + SDL_GetError());
    {
        // Its cached textures belong to the renderer, so the painter must be gone before the
        // renderer is destroyed.
        sdl::Renderer painter(renderer.get(), fonts);
        painter.draw(*platform.stage);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        return fail("cannot write " + file.string() + ": " + IMG_GetError());
    return true;
}

}  // namespace plat
