#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace plat {

// A box of text. Takes no pointer events of its own by default, so a caption never
// blocks the button under it.
class TextField : public DisplayObject {
public:
    explicit TextField(Platform& platform);

    const std::string& text() const { return text_; }
    void setText(std::string t) {
        text_ = std::move(t);
        changed();
    }
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat f) {
        format_ = f;
        changed();
    }
    double width() const { return w_; }
    double height() const { return h_; }
    void setSize(double w, double h) {
        w_ = w;
        h_ = h;
        changed();
    }

    Rect ownBounds() const override;

private:
    std::string text_;
    TextFormat format_;
    double w_ = 100, h_ = 30;
};

}  // namespace plat
