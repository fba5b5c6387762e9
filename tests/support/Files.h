#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& text);
// The names of the files in a folder, sorted.
std::vector<std::string> fileNames(const std::filesystem::path& dir);

}  // namespace testsupport
