/*
 * Opens fonts on demand and keeps one for each pair of size and weight. Call open before get:
 * until then haveBold_ is false and bold text gets the emboldened regular face.
 */
#include "platform/backend/sdl/FontSet.h"

#include <algorithm>
#include <filesystem>

namespace plat::sdl {

bool FontSet::open(std::string* error) {
    if (!ttf_.ok()) {
        if (error) *error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    std::error_code ec;
    // The trial size stays in the cache.
    if (!std::filesystem::is_regular_file(kRegular, ec) || !get(18, false)) {
        if (error) *error = std::string("missing font file ") + kRegular + " (Debian package fonts-dejavu-core)";
        return false;
    }
    haveBold_ = std::filesystem::is_regular_file(kBold, ec);
    return true;
}

TTF_Font* FontSet::get(int pixelSize, bool bold) {
    // Clamping before the key is made lets sizes 1 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(bold && haveBold_ ? kBold : kRegular, pixelSize));
    // Without the bold face the regular one is emboldened.
    if (f && bold && !haveBold_) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = f.get();
    // The cache owns the font, so callers must not close it. A failed open is not stored and is
    // tried again next time.
    if (f) fonts_.emplace(key, std::move(f));
    return raw;
}

}  // namespace plat::sdl
