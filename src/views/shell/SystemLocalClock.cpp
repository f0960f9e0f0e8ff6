/*
 * Reads the system time and converts it to a local date and time in whole seconds.
 */
#include "views/shell/SystemLocalClock.hpp"

#include <chrono>
#include <ctime>

namespace vt {

LocalDateTime SystemLocalClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0: 124 and 2 become March 2024.
    const local_days day{year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                         static_cast<unsigned>(local.tm_mday)};
    return day + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

}  // namespace vt
