#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {
struct Platform;
}

namespace nature {

// Random orders for puzzle tiles. Each draw picks the position round(r * (left - 1)), so the
// first and last of the numbers left come up half as often as the others; puzzles are tuned
// to that, so it stays.
class randomNumber {
public:
    randomNumber() = delete;

    // A fraction from 0 (inclusive) to 1 (exclusive).
    using Source = std::function<double()>;

    // lo..hi, each once, in random order; empty when lo > hi.
    static std::vector<int> generateRandom(int lo, int hi, const Source& random);
    static std::vector<int> generateRandom(int lo, int hi, plat::Platform& platform);

    // The elements in random order; a leading empty text is a placeholder and is left out.
    static std::vector<std::string> randomize(const std::vector<std::string>& list, const Source& random);
    static std::vector<std::string> randomize(const std::vector<std::string>& list, plat::Platform& platform);
};

}  // namespace nature
