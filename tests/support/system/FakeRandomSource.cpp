#include "support/system/FakeRandomSource.hpp"

#include <stdexcept>
#include <string>

namespace vt::fakes {

float FakeRandomSource::Value() {
    ValueCalls.Record();
    if (Values.empty()) {
        return FallbackValue;
    }
    const float value = Values.front();
    Values.pop_front();
    return value;
}

std::int32_t FakeRandomSource::Range(std::int32_t min, std::int32_t maxExclusive) {
    RangeCalls.Record(min, maxExclusive);
    if (Ranges.empty() || maxExclusive <= min) {
        return min;
    }
    const std::int32_t value = Ranges.front();
    Ranges.pop_front();
    if (value < min || value >= maxExclusive) {
        throw std::logic_error("queued draw " + std::to_string(value) + " is outside [" +
                               std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    }
    return value;
}

}  // namespace vt::fakes
