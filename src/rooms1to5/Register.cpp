#include "rooms1to5/Register.h"

#include "platform/layout/Library.h"

namespace rooms1to5 {

void registerClasses(plat::Registry& registry) {
    (void)registry;
}

}  // namespace rooms1to5
