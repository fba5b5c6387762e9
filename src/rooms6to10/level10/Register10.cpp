/*
 * Enters the level 10 room and its two puzzle classes in the registry by name, then adds the
 * props.
 */
#include "platform/layout/Library.h"
#include "rooms6to10/level10/Puzzles.h"
#include "rooms6to10/level10/level10.h"

namespace rooms6to10 {

void registerLevel10(plat::Registry& registry) {
    registry.add<level10>("level10");
    registry.add<puzzle1>("puzzle1");
    registry.add<puzzle2>("puzzle2");
    registerLevel10Props(registry);
}

}  // namespace rooms6to10
