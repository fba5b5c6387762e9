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

// Draws the display tree onto an SDL renderer, the design screen stretched to the renderer's
// whole output (exact fit, top-left). The window and the screenshots share it.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, FontSet& fonts) : r_(renderer), fonts_(fonts) {}

    // Lays the picture out; true when it differs from the one laid out before.
    bool layOut(const Stage& stage);
    // Sends the laid-out picture to the renderer (clear, boxes, texts; no present).
    void submit();
    void draw(const Stage& stage) {
        layOut(stage);
        submit();
    }

private:
    struct TextImage {
        TexturePtr tex;
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    // One step of the picture: a run of plain triangles, or one text quad.
    struct Step {
        std::size_t first = 0;  // into vertices_
        std::size_t count = 0;
        const std::string* text = nullptr;  // key of the text image; null for plain triangles
        bool operator==(const Step& o) const {
            return first == o.first && count == o.count && (text == o.text || (text && o.text && *text == *o.text));
        }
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
    void endRun();
    bool offScreen(const SDL_FPoint* p, int n) const;
    const TextImage* textImage(const std::string& text, int pixelSize, const TextFormat& f, int wrapPx,
                               const std::string** keyOut);

    SDL_Renderer* r_;
    FontSet& fonts_;
    double baseX_ = 1, baseY_ = 1;  // design to output pixels
    int outW_ = 0, outH_ = 0;
    std::vector<SDL_Vertex> vertices_, lastVertices_;
    std::vector<Step> steps_, lastSteps_;
    std::size_t runStart_ = 0;
    std::unordered_map<std::string, TextImage> texts_;
    uint64_t generation_ = 0;
};

}  // namespace plat::sdl
