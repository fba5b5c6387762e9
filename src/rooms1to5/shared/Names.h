#pragma once

// Level 2-5 machinery's names for the toolkit's name and tree helpers.

#include <string_view>

#include "platform/display/Names.h"
#include "platform/display/Timeline.h"

namespace rooms1to5 {

using plat::numbered;

// 0 when the name is no member of the prefix's family (see plat::numberAfter).
inline int numberAfter(std::string_view name, std::string_view prefix) {
    return plat::numberAfter(name, prefix).value_or(0);
}

inline plat::DisplayObject* findPath(const plat::DisplayObject& from, std::string_view path) { return from.find(path); }
inline plat::Timeline* findTimeline(const plat::DisplayObject& from, std::string_view path) {
    return from.findAs<plat::Timeline>(path);
}

}  // namespace rooms1to5
