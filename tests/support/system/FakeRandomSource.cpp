/*
 * Answers draws from the front of the test's queue and records each request first, including those
 * that then throw.
 */
#include "support/system/FakeRandomSource.hpp"

#include <stdexcept>
#include <string>

namespace vt::fakes {

std::int32_t FakeRandomSource::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    RangeCalls.Record(minInclusive, maxExclusive);
    // An empty range also answers its minimum and leaves the queue untouched.
    if (Draws.empty() || maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::int32_t value = Draws.front();
    Draws.pop_front();
    // With Range(0, 10), 9 passes and 10 throws.
    if (value < minInclusive || value >= maxExclusive) {
        throw std::logic_error("queued draw " + std::to_string(value) + " is outside [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) +
                               ")");
    }
    return value;
}

}  // namespace vt::fakes
