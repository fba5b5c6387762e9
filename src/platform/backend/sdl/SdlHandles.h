#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace plat::sdl {

// Owning pointers for the SDL objects we hold, so nothing is freed by hand.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, FreeWith<SDL_FreeCursor>>;
using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;
using MusicPtr = std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>>;

// SDL_ttf counts its users, so every holder of fonts keeps one of these.
class TtfSession {
public:
    TtfSession() : ok_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok_) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

}  // namespace plat::sdl
