#pragma once
// The time of day on the game clock, to the minute: 00:00 to 23:59. Times wrap
// instead of rejecting: the constructor carries whole hours out of the minutes
// and takes the hour round the clock, so (6, 90) is 07:30 and (23, 60) is 00:00.
// Negative arguments wrap the same way ((0, -1) is 23:59), so every pair of
// integers names a time.
//
// Held as the minutes of the day; the JSON forms write `HourValue` and
// `MinuteValue`.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vt {

class GameTime {
public:
    static constexpr std::int32_t MaxHourValue = 23;
    static constexpr std::int32_t MinHourValue = 0;
    static constexpr std::int32_t MaxMinuteValue = 59;
    static constexpr std::int32_t MinMinuteValue = 0;
    static constexpr std::int32_t StepMinute = 1;
    static constexpr std::int32_t HourCount = 24;
    static constexpr std::int32_t MinuteCount = 60;

    // 06:00, when the player wakes up.
    static const GameTime InitialTime;
    // 12:00.
    static const GameTime Noon;
    // 23:59, the last minute of the day (not 00:00).
    static const GameTime MidNight;

    // 00:00.
    constexpr GameTime() = default;
    // hour + minute div 60 (rounded down) mod 24, and minute mod 60, both as
    // non-negative remainders.
    constexpr GameTime(std::int32_t hour, std::int32_t minute)
        : _minutes(Normalise(hour, minute)) {}

    constexpr std::int32_t HourValue() const { return _minutes / MinuteCount; }
    constexpr std::int32_t MinuteValue() const { return _minutes % MinuteCount; }

    // Wraps past midnight: 23:30 + 00:45 is 00:15.
    friend constexpr GameTime operator+(GameTime a, GameTime b) {
        return GameTime(a.HourValue() + b.HourValue(), a.MinuteValue() + b.MinuteValue());
    }
    // Subtraction with borrow, round the clock: 00:00 - 00:01 is 23:59, and
    // 06:00 - 23:30 is 06:30, the time from 23:30 to the next 06:00.
    friend constexpr GameTime operator-(GameTime a, GameTime b) {
        return GameTime(0, a._minutes - b._minutes);
    }
    // One minute later; 23:59 gives 00:00.
    constexpr GameTime& operator++() {
        *this = GameTime(0, _minutes + StepMinute);
        return *this;
    }
    constexpr GameTime operator++(int) {
        GameTime before = *this;
        ++*this;
        return before;
    }
    // The minutes of the day divided by `divisor` (truncated), as a time. A
    // divisor of 0 is an invalid-argument error.
    friend GameTime operator/(GameTime time, std::int32_t divisor);

    friend constexpr bool operator==(GameTime, GameTime) = default;
    friend constexpr std::strong_ordering operator<=>(GameTime, GameTime) = default;
    // -1, 0 or 1: by hour, then by minute.
    constexpr int CompareTo(GameTime other) const {
        return _minutes < other._minutes ? -1 : (_minutes > other._minutes ? 1 : 0);
    }

    // hour * 60 + minute, 0 to 1439.
    static constexpr std::int32_t GetMinutes(GameTime time) { return time._minutes; }
    // The minutes of the day over those of MidNight: 00:00 is 0, 23:59 exactly 1.
    static constexpr float GetPercentage(GameTime time) {
        return static_cast<float>(time._minutes) /
               static_cast<float>(MaxHourValue * MinuteCount + MaxMinuteValue);
    }
    // The time halfway between, the half minute dropped; no special case across
    // midnight (23:00 and 01:00 give 12:00).
    static constexpr GameTime GetMidTime(GameTime a, GameTime b) {
        return GameTime(0, (a._minutes + b._minutes) / 2);
    }

    // "HH:MM", two digits each (06:05).
    std::string ToString() const;

private:
    static constexpr std::int32_t MinutesPerDay = HourCount * MinuteCount;

    static constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
    }
    static constexpr std::int64_t Mod(std::int64_t a, std::int64_t b) {
        const std::int64_t r = a % b;
        return r < 0 ? r + b : r;
    }
    static constexpr std::int32_t Normalise(std::int64_t hour, std::int64_t minute) {
        const std::int64_t h = Mod(hour + FloorDiv(minute, MinuteCount), HourCount);
        return static_cast<std::int32_t>(h * MinuteCount + Mod(minute, MinuteCount));
    }

    std::int32_t _minutes = 0;
};

inline constexpr GameTime GameTime::InitialTime{6, 0};
inline constexpr GameTime GameTime::Noon{12, 0};
inline constexpr GameTime GameTime::MidNight{23, 59};

}  // namespace vt

template <>
struct std::hash<vt::GameTime> {
    std::size_t operator()(vt::GameTime time) const noexcept {
        return std::hash<std::int32_t>{}(vt::GameTime::GetMinutes(time));
    }
};
