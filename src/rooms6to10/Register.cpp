/*
 * Passes one registry to the shared props, the puzzles and then the five levels in turn, so that a
 * single call registers them all; nothing is kept here.
 */
#include "rooms6to10/Register.h"

#include "rooms6to10/level10/level10.h"
#include "rooms6to10/level6/level6.h"
#include "rooms6to10/level7/level7.h"
#include "rooms6to10/level8/level8.h"
#include "rooms6to10/level9/level9.h"
#include "rooms6to10/shared/SharedProps.h"
#include "rooms6to10/shared/puzzles/RegisterPuzzles.h"

namespace rooms6to10 {

void registerClasses(plat::Registry& registry) {
    registerSharedProps(registry);
    registerPuzzles(registry);
    registerLevel6(registry);
    registerLevel7(registry);
    registerLevel8(registry);
    registerLevel9(registry);
    registerLevel10(registry);
}

}  // namespace rooms6to10
