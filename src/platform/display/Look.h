#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace plat {

// The placeholder picture of a symbol: a box with a fill, an outline and a caption.
// Frame-specific captions and fills say which state a prop shows ("clock: open").
struct Look {
    double x = 0;  // box origin in the object's own space
    double y = 0;
    double w = 0;
    double h = 0;
    std::optional<uint32_t> fill;     // 0xRRGGBB; none: transparent box
    std::optional<uint32_t> outline;  // none: no outline
    std::string caption;
    double captionSize = 18;
    std::map<int, std::string> captions;  // by frame number
    std::map<int, uint32_t> fills;        // by frame number

    bool hasBox() const { return w > 0 && h > 0; }
    const std::string& captionAt(int frame) const {
        auto it = captions.find(frame);
        return it == captions.end() ? caption : it->second;
    }
    std::optional<uint32_t> fillAt(int frame) const {
        auto it = fills.find(frame);
        if (it != fills.end()) return it->second;
        return fill;
    }
};

// The glow filter; at most one per object.
struct Glow {
    uint32_t color = 0xFFFFFF;
    double alpha = 1;  // clamped to 1 when set
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
};

struct TextFormat {
    double size = 20;
    uint32_t color = 0x000000;
    bool bold = false;
    enum class Align { Left, Centre, Right } align = Align::Left;
};

}  // namespace plat
