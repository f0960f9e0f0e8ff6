#pragma once
// The game's random source: a Mersenne Twister seeded once, either from the
// device's entropy (play) or from a given seed (tests and reproducible runs).
// Main thread only; each holder draws from its own sequence.

#include <cstdint>
#include <random>

#include "domain/IRandomSource.hpp"

namespace vt {

class RandomSource final : public IRandomSource {
public:
    // Seeded from std::random_device.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : _engine(seed) {}

    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;

private:
    std::mt19937_64 _engine;
};

}  // namespace vt
