#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Writes the whole file and syncs it to the disk; the reason when anything refused.
std::optional<std::string> writeFileSynced(const std::filesystem::path& file, std::string_view bytes);
// Syncs a folder, so that a rename inside it survives a crash.
std::optional<std::string> syncDir(const std::filesystem::path& dir);
// Moves `file` to the first free name `file` + infix + n (n = 1, 2, ...), never replacing an
// existing file. Returns the new name, or nothing when the move failed.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, const std::string& infix);

}  // namespace plat
