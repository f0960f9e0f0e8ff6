#pragma once
// The in-game day. The game's year has twelve days, one per old Japanese month,
// so a date is a month index 0 to 11. Dates wrap instead of rejecting: any
// integer names a month (13 is Kisaragi, -1 is Shiwasu), and adding or
// subtracting goes round the year.
//
// Adding two dates gives one month more than the plain sum, so `today +
// GameDate(0)` is tomorrow; subtracting gives the plain difference, so `today -
// GameDate(n)` is n days ago. Comparisons do not wrap: Shiwasu is after Mutsuki.
//
// Stored as its month index (the JSON forms write the integer `MonthValue`).

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "domain/Enumerations.hpp"

namespace vt {

class GameDate {
public:
    static constexpr std::int32_t MinMonthValue = 0;
    static constexpr std::int32_t MaxMonthValue = 11;
    static constexpr std::int32_t MonthCount = 12;

    static constexpr std::array<std::string_view, MonthCount> MonthNames = {
        "睦月", "如月", "弥生", "卯月",   "皐月", "水無月",
        "文月", "葉月", "長月", "神無月", "霜月", "師走"};
    static constexpr std::array<std::string_view, MonthCount> MonthNamesEnglish = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const GameDate Mutsuki;
    static const GameDate Kisaragi;
    static const GameDate Yayoi;
    static const GameDate Uduki;
    static const GameDate Satsuki;
    static const GameDate Minaduki;
    static const GameDate Fumiduki;
    static const GameDate Haduki;
    static const GameDate Nagatsuki;
    static const GameDate Kannaduki;
    static const GameDate Shimoduki;
    static const GameDate Shiwasu;

    // Mutsuki.
    constexpr GameDate() = default;
    // The month `month` mod 12, taken as the non-negative remainder.
    constexpr explicit GameDate(std::int32_t month) : _month(Reduce(month)) {}

    constexpr std::int32_t MonthValue() const { return _month; }

    // The next month; Shiwasu is followed by Mutsuki.
    constexpr GameDate& operator++() {
        _month = Reduce(_month + 1);
        return *this;
    }
    constexpr GameDate operator++(int) {
        GameDate before = *this;
        ++*this;
        return before;
    }

    // (a + b + 1) mod 12: today + GameDate(0) is tomorrow.
    friend constexpr GameDate operator+(GameDate a, GameDate b) {
        return GameDate(a._month + b._month + 1);
    }
    // (a - b) mod 12: Mutsuki - GameDate(1) is Shiwasu.
    friend constexpr GameDate operator-(GameDate a, GameDate b) {
        return GameDate(a._month - b._month);
    }

    friend constexpr bool operator==(GameDate, GameDate) = default;
    friend constexpr std::strong_ordering operator<=>(GameDate, GameDate) = default;
    // -1, 0 or 1 by month index, without wrapping.
    constexpr int CompareTo(GameDate other) const {
        return _month < other._month ? -1 : (_month > other._month ? 1 : 0);
    }

    // The rainy season is Minaduki only.
    static constexpr bool IsRainySeason(GameDate date) { return date._month == 5; }
    // Winter is Shiwasu, Mutsuki and Kisaragi.
    static constexpr bool IsWinter(GameDate date) {
        return date._month == 11 || date._month == 0 || date._month == 1;
    }

    // The month's name in the text table's current language: the Japanese name,
    // else the English abbreviation.
    std::string ToString() const;
    std::string ToString(Language language) const;

private:
    static constexpr std::int32_t Reduce(std::int64_t month) {
        const auto r = static_cast<std::int32_t>(month % MonthCount);
        return r < 0 ? r + MonthCount : r;
    }

    std::int32_t _month = 0;
};

inline constexpr GameDate GameDate::Mutsuki{0};
inline constexpr GameDate GameDate::Kisaragi{1};
inline constexpr GameDate GameDate::Yayoi{2};
inline constexpr GameDate GameDate::Uduki{3};
inline constexpr GameDate GameDate::Satsuki{4};
inline constexpr GameDate GameDate::Minaduki{5};
inline constexpr GameDate GameDate::Fumiduki{6};
inline constexpr GameDate GameDate::Haduki{7};
inline constexpr GameDate GameDate::Nagatsuki{8};
inline constexpr GameDate GameDate::Kannaduki{9};
inline constexpr GameDate GameDate::Shimoduki{10};
inline constexpr GameDate GameDate::Shiwasu{11};

}  // namespace vt

template <>
struct std::hash<vt::GameDate> {
    std::size_t operator()(vt::GameDate date) const noexcept {
        return std::hash<std::int32_t>{}(date.MonthValue());
    }
};
