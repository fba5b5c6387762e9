#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/backend/sdl/SdlHandles.h"

namespace plat::sdl {

// DejaVu Sans at the pixel sizes the screen asks for, opened on first use.
class FontSet {
public:
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Checks that the font can be opened; false with a message naming the file.
    bool open(std::string* error);
    // Null only when the font could not be opened at that size.
    TTF_Font* get(int pixelSize, bool bold);

private:
    TtfSession ttf_;
    bool haveBold_ = false;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
};

}  // namespace plat::sdl
