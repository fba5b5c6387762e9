// Layout files: any bytes load, or fail with a layout error; what loads can be made.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/Platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream log;
    plat::PlatformOptions o;
    o.headless = true;
    o.out = &log;
    plat::Platform platform(o);
    try {
        platform.library.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        platform.library.validate(platform.registry);
    } catch (const plat::LayoutError&) {
        return 0;
    }
    for (const auto& name : platform.library.symbolNames()) platform.createByName(name);
    return 0;
}
