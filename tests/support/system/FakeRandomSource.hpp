#pragma once
// A recording fake of the random draws: each draw takes the next value the
// test queued. Without one, `Value` answers `FallbackValue` (1 unless the test
// changes it, so no chance "at most p" comes true by accident) and `Range` its
// lowest value.

#include <cstdint>
#include <deque>

#include "support/FakeCalls.hpp"
#include "usecases/ports/system/IRandomSource.hpp"

namespace vt::fakes {

class FakeRandomSource final : public IRandomSource {
public:
    std::deque<float> Values;
    std::deque<std::int32_t> Ranges;
    float FallbackValue = 1.0f;
    CallLog<> ValueCalls;
    CallLog<std::int32_t, std::int32_t> RangeCalls;

    float Value() override;
    // A queued value outside the range asked for is a mistake of the test: a
    // logic error.
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) override;
};

}  // namespace vt::fakes
