#pragma once

// The toolkit's dial helpers, under the names the rooms of levels 1-5 use.

#include "roomkit/Dials.h"

namespace rooms1to5 {

using roomkit::dialFrame;
using roomkit::hookDials;
using roomkit::stepDial;
using roomkit::unhookDials;

}  // namespace rooms1to5
