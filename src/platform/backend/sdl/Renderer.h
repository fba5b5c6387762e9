#pragma once

#include <cstdint>
#include <list>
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
    // What the text images may hold together, and one of them (its text cut to fit), in
    // bytes of pixels: whatever texts a screen shows, drawing it takes a known most. Past the
    // first, the least recently used go, and are made again if their picture is drawn.
    static constexpr std::size_t kTextBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMostTextImageBytes = std::size_t{16} << 20;
    // `textBytes`: what the text images may hold together (see kTextBytes).
    Renderer(SDL_Renderer* renderer, FontSet& fonts, std::size_t textBytes = kTextBytes)
        : r_(renderer), fonts_(fonts), mostHeld_(textBytes) {}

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
    std::size_t textBytes() const { return textBytes_; }
    // The most the text images held at any one time.
    std::size_t mostTextBytes() const { return mostTextBytes_; }
    // How many text images were made.
    uint64_t textImagesMade() const { return nextTextId_ - 1; }

private:
    // What a text image is made from, kept with its picture's quads.
    struct TextSpec {
        std::string key;  // the sizes and format, then the text
        std::size_t textAt = 0;
        int pixelSize = 0, wrapPx = 0;
        TextFormat format;
    };
    struct TextImage {
        TexturePtr tex;
        int w = 0, h = 0;
        std::size_t bytes = 0;
        uint64_t id = 0;          // never used again, so a quad tells an image made again from the old one
        uint64_t generation = 0;  // of the last picture that showed it
        uint64_t usedAt = 0;      // ms
        std::list<const std::string*>::iterator lru;
    };
    using TextMap = std::unordered_map<std::string, TextImage>;
    // One quad of the picture, in output pixels: a plain box (`text` below 0) or a text image.
    struct Quad {
        SDL_Vertex v[4];
        int text = -1;        // into specs_
        uint64_t textId = 0;  // of the image it showed when laid out
        SDL_Rect box;         // the pixels it may touch
        bool solid = false;   // an opaque upright box: filled as a rectangle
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
    void addQuad(const SDL_Vertex (&v)[4], const TextImage* image, int text);
    bool offScreen(const SDL_FPoint* p, int n) const;
    // The image of a spec, made if it is not held; null when it cannot be made.
    const TextImage* textImage(const TextSpec& spec);
    TexturePtr makeTextImage(const TextSpec& spec, int* w, int* h, std::size_t* bytes);
    void forget(TextMap::iterator it);
    // Where this picture differs from the last one, as a few rectangles.
    void findChanges();
    // Draws the quads that meet `clip` (all of them when null), in order.
    void submit(const SDL_Rect* clip);

    SDL_Renderer* r_;
    FontSet& fonts_;
    std::size_t mostHeld_;
    double baseX_ = 1, baseY_ = 1;  // design to output pixels
    int outW_ = 0, outH_ = 0;
    std::vector<Quad> quads_, drawnQuads_;  // laid out last; on the output now
    std::vector<SDL_Rect> changes_, drawn_;
    std::vector<SDL_Vertex> batch_;
    bool sizeChanged_ = true;
    std::vector<TextSpec> specs_;  // of the texts laid out last
    TextMap texts_;
    std::list<const std::string*> lru_;  // keys of texts_, the least recently used first
    std::size_t textBytes_ = 0, mostTextBytes_ = 0;
    uint64_t nextTextId_ = 1;
    uint64_t generation_ = 0, drawnGeneration_ = 0;
    uint64_t now_ = 0;
};

}  // namespace plat::sdl
