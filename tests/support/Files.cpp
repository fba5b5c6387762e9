/*
 * Whole-file reading and writing plus folder listing for tests, done in binary mode so that bytes,
 * line ends included, pass through unchanged.
 */
#include "support/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace testsupport {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> fileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // The iterator's order is unspecified, so sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
