/*
 * Draws integers from a generator whose sequence is fixed by its seed.
 */
#include "domain/RandomSource.hpp"

namespace vt {
namespace {

std::uint64_t EntropySeed() {
    std::random_device device;
    // Joins two draws into the high and low halves of the seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
}

}  // namespace

RandomSource::RandomSource() : _engine(EntropySeed()) {}

std::int32_t RandomSource::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // An empty or reversed range consumes no draw.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<std::int32_t> draw(minInclusive, maxExclusive - 1);
    return draw(_engine);
}

}  // namespace vt
