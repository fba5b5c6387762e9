#pragma once

#include <sstream>

#include "platform/Platform.h"

// A headless platform whose event log goes to a string, with a fixed random seed.
struct QuietPlatform {
    std::ostringstream out;
    plat::Platform p{[this] {
        plat::PlatformOptions o;
        o.out = &out;
        o.seed = 1;
        return o;
    }()};
};
