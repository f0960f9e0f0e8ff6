#pragma once
// A recording fake of the game's random source: each draw takes the next value
// the test queued, and without one answers the lowest value of the range. The
// chances of the rules are whole-number draws (the advert after sleeping is
// `Range(0, 10) < 3`), so a test decides them by queueing.

#include <cstdint>
#include <deque>

#include "domain/IRandomSource.hpp"
#include "support/FakeCalls.hpp"

namespace vt::fakes {

class FakeRandomSource final : public IRandomSource {
public:
    std::deque<std::int32_t> Draws;
    CallLog<std::int32_t, std::int32_t> RangeCalls;

    // A queued value outside the range asked for is a mistake of the test: a
    // logic error.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
};

}  // namespace vt::fakes
