/*
 * Writes a local time in fixed columns and reads it back. `Parse` checks the length and
 * separators, then digits, time ranges and the calendar, and answers bad text with an empty result
 * instead of an exception.
 */
#include "adapters/presenters/ads/AdTimeStampFormat.hpp"

#include <fmt/format.h>

#include <chrono>

namespace vt {

namespace {

// Reads exactly `width` digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    // Keeps the loop's indexing inside the text.
    if (at + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        // For "07": 0 * 10 + 0 = 0, then 0 * 10 + 7 = 7.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string AdTimeStampFormat::Format(LocalDateTime stamp) {
    // Splits 3 May 14:03:09 into the date and a remainder of 14 h 3 min 9 s. Flooring keeps that
    // remainder non-negative before 1970 too.
    const auto day = std::chrono::floor<std::chrono::days>(stamp);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{stamp - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<LocalDateTime> AdTimeStampFormat::Parse(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto month = Digits(text, 0, 2);
    const auto day = Digits(text, 3, 2);
    const auto year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    // The emptiness tests must precede the dereferences. Month and day bounds are left to `ok()`.
    if (!month || !day || !year || !hour || !minute || !second || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Without this test the conversion below would turn 02/30/2024 into 1 March.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::local_days(date) + std::chrono::hours(*hour) +
           std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}

}  // namespace vt
