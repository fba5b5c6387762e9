#pragma once

#include <array>

namespace plat {

// A numbered family of N members, 1 to N (`slot1`..`slot30`, `th1`..`th25`). It guards itself:
// a member out of range reads as a fresh T and takes writes without keeping them, so a rule
// like "a 31st slot does nothing" lives here and not at every caller.
//
// Out of range, operator[] hands out one spare member, reset at every such call: a reference to
// it is good only until the next out-of-range call.
template <class T, int N>
class Family {
public:
    static_assert(N >= 1);
    static constexpr int count() { return N; }
    static constexpr bool holds(int n) { return n >= 1 && n <= N; }

    T& operator[](int n) { return holds(n) ? items_[n - 1] : spare(); }
    const T& operator[](int n) const { return holds(n) ? items_[n - 1] : spare(); }
    void fill(const T& v) { items_.fill(v); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    T& spare() const {
        spare_ = T{};
        return spare_;
    }
    std::array<T, N> items_{};
    mutable T spare_{};
};

}  // namespace plat
