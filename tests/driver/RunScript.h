#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace drivertest {

using Folder = testsupport::TempDir;

// One run of the game binary, its streams read back once it has ended.
struct Run {
    explicit Run(Folder f) : folder(std::move(f)) {}
    int status = -1;
    std::string out, err;
    Folder folder;  // the run's own folder: its script, its store, whatever it wrote

    const std::filesystem::path& dir() const { return folder.path(); }
    // The last non-empty line of each stream.
    std::string lastOut() const;
    std::string lastErr() const;
};

// `--headless --script FILE --store DIR` and then `args`; the script is written as given, with
// every `{dir}` replaced by the run's folder. `env` holds KEY=VALUE pairs for the run.
Run runScript(const std::string& script, const std::vector<std::string>& args = {},
              const std::vector<std::string>& env = {});
// `--headless --script - --store DIR` and then `args`, with the script on standard input.
Run runStdin(const std::string& script, const std::vector<std::string>& args = {});
// Exactly `args`, in a fresh folder.
Run runBinary(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace drivertest
