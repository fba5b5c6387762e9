#pragma once

#include <string>
#include <string_view>

namespace plat {
class DisplayObject;
class Timeline;
}  // namespace plat

namespace rooms1to5 {

// The number after `prefix` in an instance name ("hit12" after "hit" is 12); 0 when the name
// is not the prefix followed by digits only.
int numberAfter(std::string_view name, std::string_view prefix);

// The prefix followed by the number: the name of one member of a numbered family ("pos7").
std::string numbered(std::string_view prefix, int n);

// The object at a dotted path of instance names below `from` ("pap.po.thing7"), or null.
plat::DisplayObject* findPath(const plat::DisplayObject& from, std::string_view path);
plat::Timeline* findTimeline(const plat::DisplayObject& from, std::string_view path);

}  // namespace rooms1to5
