/*
 * Makes random orders by drawing numbers out of a shrinking pool. Texts are ordered by shuffling
 * their indices and then picking by index. The Platform overloads draw from its shared generator,
 * so a seed governs them too.
 */
#include "nature/randomNumber.h"

#include <cmath>

#include "platform/Platform.h"

namespace nature {

std::vector<int> randomNumber::generateRandom(int lo, int hi, const Source& random) {
    std::vector<int> pool;
    // The wide counter lets the loop end when hi is the largest int.
    for (long long v = lo; v <= hi; ++v) pool.push_back(static_cast<int>(v));
    std::vector<int> out;
    out.reserve(pool.size());
    while (!pool.empty()) {
        double r = random();
        // With 4 numbers left, r = 0.5 gives floor(1.5 + 0.5) = 2, the third one.
        auto k = static_cast<std::size_t>(std::floor(r * static_cast<double>(pool.size() - 1) + 0.5));
        // A source that breaks its promise (r >= 1) must not read past the pool.
        if (k >= pool.size()) k = pool.size() - 1;
        out.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
}

std::vector<int> randomNumber::generateRandom(int lo, int hi, plat::Platform& platform) {
    return generateRandom(lo, hi, [&platform] { return platform.random(); });
}

std::vector<std::string> randomNumber::randomize(const std::vector<std::string>& list, const Source& random) {
    // An empty list gives the range 0 to -1 and so an empty result.
    int s = !list.empty() && list.front().empty() ? 1 : 0;
    std::vector<std::string> out;
    for (int i : generateRandom(s, static_cast<int>(list.size()) - 1, random))
        out.push_back(list[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<std::string> randomNumber::randomize(const std::vector<std::string>& list, plat::Platform& platform) {
    return randomize(list, [&platform] { return platform.random(); });
}

}  // namespace nature
