#include "usecases/ports/PortTypes.hpp"

namespace vt {

LocalDateTime MakeLocalDateTime(int year, unsigned month, unsigned day, int hour, int minute,
                                int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{month} /
                          std::chrono::day{day}};
    return date + hours{hour} + minutes{minute} + seconds{second};
}

std::tm ToTm(LocalDateTime dateTime) {
    using namespace std::chrono;
    const local_days date = floor<days>(dateTime);
    const year_month_day calendar{date};
    const hh_mm_ss clock{dateTime - date};
    std::tm broken{};
    broken.tm_year = static_cast<int>(calendar.year()) - 1900;
    broken.tm_mon = static_cast<int>(static_cast<unsigned>(calendar.month())) - 1;
    broken.tm_mday = static_cast<int>(static_cast<unsigned>(calendar.day()));
    broken.tm_hour = static_cast<int>(clock.hours().count());
    broken.tm_min = static_cast<int>(clock.minutes().count());
    broken.tm_sec = static_cast<int>(clock.seconds().count());
    broken.tm_wday = static_cast<int>(weekday{date}.c_encoding());
    broken.tm_yday = static_cast<int>((date - local_days{calendar.year() / January / 1}).count());
    broken.tm_isdst = -1;
    return broken;
}

}  // namespace vt
