#pragma once

#include <span>

#include "roomkit/Strip.h"

namespace rooms6to10 {

// The arrow rules of the strip of levels 6 to 10, and the strip of levels 6 to 9.
extern const std::span<const roomkit::ArrowRule> kArrows69;
extern const roomkit::StripRules kStrip69;

}  // namespace rooms6to10
