/*
 * Bounds the text by its set size, whatever the text measures.
 */
#include "platform/display/TextField.h"

namespace plat {

TextField::TextField(Platform& platform) : DisplayObject(platform) { setMouseEnabled(false); }

Rect TextField::ownBounds() const { return Rect::of(0, 0, w_, h_); }

}  // namespace plat
