/*
 * Converts between a fixed-width text, a local time in seconds and the C broken-down form. Parsing
 * checks the shape first, then the digits, then the ranges, and only then builds the time, because
 * the builder itself checks nothing.
 */
#include "usecases/ports/PortTypes.hpp"

#include <optional>
#include <string_view>

namespace vt {
namespace {

// The digits at [first, first + count) of `text` as a number; no value when any
// of them is not a decimal digit.
std::optional<int> Digits(std::string_view text, std::size_t first, std::size_t count) {
    // The caller must keep the range inside the text, since no bound is checked here. "2024"
    // builds up as 2, 20, 202, 2024.
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// Out-of-range parts are not refused: hour 24 on 31 January simply gives midnight on 1 February.
LocalDateTime MakeLocalDateTime(int year, unsigned month, unsigned day, int hour, int minute,
                                int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{month} /
                          std::chrono::day{day}};
    return date + hours{hour} + minutes{minute} + seconds{second};
}

std::tm ToTm(LocalDateTime dateTime) {
    using namespace std::chrono;
    // Flooring, unlike truncation, keeps the time of day from going negative for dates before
    // 1970.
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
    // Days since 1 January, counted from 0: 1 March 2023 gives 59.
    broken.tm_yday = static_cast<int>((date - local_days{calendar.year() / January / 1}).count());
    // A negative value tells the C library that daylight saving is unknown.
    broken.tm_isdst = -1;
    return broken;
}

// The length test comes first, so the fixed positions read below all exist.
std::optional<LocalDateTime> ParseSaveDateTime(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // The calendar check refuses 2023-02-29 but accepts 2024-02-29. Year 0000 is valid to the
    // calendar, so it needs its own test.
    if (*year < 1 || !date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return MakeLocalDateTime(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day),
                             *hour, *minute, *second);
}

}  // namespace vt
