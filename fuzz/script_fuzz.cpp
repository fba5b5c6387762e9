// Driver scripts: any bytes parse to commands or to an error naming a line, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    app::Script s = app::parseScript(in);
    if (s.error && s.error->line < 1) __builtin_trap();
    return 0;
}
