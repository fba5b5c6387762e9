#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/display/Geometry.h"
#include "platform/display/Look.h"

namespace plat {
class DisplayObject;
class Stage;
}  // namespace plat

namespace plat::sdl {

// Draws the display tree onto a software renderer's surface, the design screen stretched to
// the whole surface (exact fit, top-left). The window and the screenshots share it.
//
// Each picture is laid out as a list of quads (boxes, bands, texts) and compared with the one
// drawn before, quad by quad: only the few rectangles where they differ are drawn again, each
// clipped, its backdrop filled and every quad that meets it drawn in order, so that a picture
// drawn in parts is the same, pixel for pixel, as one drawn whole.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, FontSet& fonts) : r_(renderer), fonts_(fonts) {}

    // Lays the picture out at `nowMs` (any clock: it only ages the text images); true when it
    // differs from the one laid out before.
    bool layOut(const Stage& stage, uint64_t nowMs = 0);
    // Sends the whole laid-out picture to the renderer, and flushes it.
    void drawAll();
    // Sends only what changed since the last picture drawn, and flushes it; after an
    // expose or a resize, use drawAll.
    void drawChanges();
    // The output rectangles the last draw covered.
    const std::vector<SDL_Rect>& drawn() const { return drawn_; }
    void draw(const Stage& stage) {
        layOut(stage);
        drawAll();
    }

    // How long a text image is kept after the last picture that showed it.
    static constexpr uint64_t kTextKeepMs = 3000;
    std::size_t textImages() const { return texts_.size(); }

private:
    struct TextImage {
        TexturePtr tex;
        int w = 0, h = 0;
        uint64_t generation = 0;  // of the last picture that showed it
        uint64_t usedAt = 0;      // ms
    };
    // One quad of the picture, in output pixels: a plain box (`text` null) or a text image.
    struct Quad {
        SDL_Vertex v[4];
        const TextImage* text = nullptr;
        SDL_Rect box;        // the pixels it may touch
        bool solid = false;  // an opaque upright box: filled as a rectangle
        bool operator==(const Quad& o) const;
    };
    struct TextBox {
        Rect box;
        bool centreVertically = false;
    };

    void drawObject(const DisplayObject& o, const Transform& parent, double parentAlpha);
    void drawGlow(const DisplayObject& o, const Transform& t, double alpha);
    void drawText(const Transform& t, const std::string& text, const TextFormat& f, const TextBox& where, double alpha);
    // Filled box in the object's space.
    void quad(const Transform& t, const Rect& r, SDL_Color c);
    // The band between the box grown by `from` and by `to` design pixels (negative: inwards).
    void ring(const Transform& t, const Rect& r, double from, double to, SDL_Color c);
    void addQuad(const SDL_Vertex (&v)[4], const TextImage* text);
    bool offScreen(const SDL_FPoint* p, int n) const;
    const TextImage* textImage(const std::string& text, int pixelSize, const TextFormat& f, int wrapPx);
    // Where this picture differs from the last one, as a few rectangles.
    void findChanges();
    // Draws the quads that meet `clip` (all of them when null), in order.
    void submit(const SDL_Rect* clip);

    SDL_Renderer* r_;
    FontSet& fonts_;
    double baseX_ = 1, baseY_ = 1;  // design to output pixels
    int outW_ = 0, outH_ = 0;
    std::vector<Quad> quads_, drawnQuads_;  // laid out last; on the output now
    std::vector<SDL_Rect> changes_, drawn_;
    std::vector<SDL_Vertex> batch_;
    bool sizeChanged_ = true;
    std::unordered_map<std::string, TextImage> texts_;
    uint64_t generation_ = 0, drawnGeneration_ = 0;
    uint64_t now_ = 0;
    std::string key_;  // reused for the text image keys
};

}  // namespace plat::sdl
