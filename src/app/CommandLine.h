#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// roomescape [--headless] [--script FILE|-] [--store DIR] [--ads never|instant|MS] [--seed N]
//            [--set KEY=VALUE]...
struct CommandLine {
    bool headless = false;
    std::optional<std::string> script;  // "-": standard input
    std::optional<std::string> store;
    int64_t adsLoadMs = 1500;  // negative: never
    std::optional<uint64_t> seed;
    std::vector<std::pair<std::string, std::string>> settings;  // in the order given
};

struct CommandLineResult {
    CommandLine line;
    std::optional<std::string> error;  // bad usage
    bool help = false;                 // --help: print the usage, do nothing else
};

CommandLineResult parseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: roomescape [--headless] [--script FILE|-] [--store DIR] [--ads never|instant|MS] [--seed N] "
    "[--set KEY=VALUE]...";

}  // namespace app
