#pragma once

#include "platform/Family.h"

namespace shell {

// A field of every level, 1 to 24 (`timeCount1`..`timeCount24`); level 0 or 25 reads as nothing
// and keeps no write.
template <class T>
using PerLevel = plat::Family<T, 24>;

}  // namespace shell
