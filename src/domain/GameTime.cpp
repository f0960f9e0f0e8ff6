/*
 * Holds the clock time's division and its text form.
 */
#include "domain/GameTime.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace vt {

GameTime operator/(GameTime time, std::int32_t divisor) {
    if (divisor == 0) {
        throw std::invalid_argument("GameTime divided by zero");
    }
    // 07:30 / 4 is 450 / 4 = 112 minutes, carried to 01:52.
    return GameTime(0, GameTime::GetMinutes(time) / divisor);
}

std::string GameTime::ToString() const {
    return fmt::format("{:02}:{:02}", HourValue(), MinuteValue());
}

}  // namespace vt
