#pragma once
// Uniform random draws for the game's chances: the interstitial advert after
// sleeping (3 in 10) and before an event replay (1 in 10), the weather of the
// coming day (ten equally likely values). Behind a port so that tests decide
// the draws.

#include <cstdint>

namespace vt {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A number drawn uniformly from 0 to 1, both ends included.
    virtual float Value() = 0;
    // A whole number drawn uniformly from `min` up to but not including
    // `maxExclusive`; `min` when the range is empty.
    virtual std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) = 0;
};

}  // namespace vt
