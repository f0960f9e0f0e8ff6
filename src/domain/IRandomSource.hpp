#pragma once
// Where the game's chance comes from: the weather of each coming day, and any
// other rule that rolls a die. Rules take it as an interface so that a test can
// hand in a fixed sequence or a seeded generator and get the same draws every run.

#include <cstdint>

namespace vt {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number drawn uniformly from `minInclusive` to `maxExclusive` - 1.
    // An empty range (max not above min) answers `minInclusive`.
    virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
};

}  // namespace vt
