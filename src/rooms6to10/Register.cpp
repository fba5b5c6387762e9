#include "rooms6to10/Register.h"

#include "rooms6to10/shared/SharedProps.h"

namespace rooms6to10 {

void registerClasses(plat::Registry& registry) { registerSharedProps(registry); }

}  // namespace rooms6to10
