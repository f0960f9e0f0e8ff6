#pragma once
// Hash combining for the game's value types, so that they can key
// `std::unordered_map`s. Each value type specialises `std::hash` from its fields.

#include <cstddef>
#include <functional>

namespace vt {

// Folds the hash of `value` into `seed`.
template <typename T>
void HashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <typename... Ts>
std::size_t HashOf(const Ts&... values) {
    std::size_t seed = 0;
    (HashCombine(seed, values), ...);
    return seed;
}

}  // namespace vt
