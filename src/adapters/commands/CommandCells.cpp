/*
 * Small pure helpers that turn cell text and numbers into values the commands can use without
 * overflow. Out-of-range input is pulled to the nearest limit, while text that is no integer gives
 * an empty optional, so callers can tell the two apart.
 */
#include "adapters/commands/CommandCells.hpp"

#include <chrono>
#include <cmath>
#include <limits>

namespace vt::commands {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<std::int64_t> ParsePlainInteger(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // One sign at most is taken. A second one, or a blank after the sign, fails the digit check
    // below, so "+-5" and "- 5" are both rejected.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulated as a negative number, whose range holds the smallest integer.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    // After saturation the loop still runs to the end, because a later letter must make the whole
    // text invalid rather than a very large number.
    bool saturated = false;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. Division truncates towards
        // zero, which gives the exact bound for negatives: at value -922337203685477580 a digit 8
        // still fits and lands on the smallest integer, while a digit 9 saturates.
        if (!saturated && (value < (lowest + digit) / 10)) {
            saturated = true;
        }
        if (!saturated) {
            value = value * 10 - digit;
        }
    }
    if (saturated) {
        return negative ? lowest : std::numeric_limits<std::int64_t>::max();
    }
    if (negative) {
        return value;
    }
    // The smallest integer has no positive counterpart, so "9223372036854775808" without a minus
    // gives the largest integer instead of being negated.
    return value == lowest ? std::numeric_limits<std::int64_t>::max() : -value;
}

std::int32_t ClampToInt32(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

std::int64_t Magnitude(std::int64_t value) {
    if (value == std::numeric_limits<std::int64_t>::min()) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return value < 0 ? -value : value;
}

tasks::Duration SecondsToDuration(float seconds) {
    constexpr double longest = 24.0 * 60 * 60;
    // Infinity is caught here too and gives 0, not the one-day limit.
    if (!std::isfinite(seconds) || seconds <= 0) {
        return tasks::Duration{0};
    }
    const double clamped = seconds > longest ? longest : static_cast<double>(seconds);
    return std::chrono::duration_cast<tasks::Duration>(std::chrono::duration<double>(clamped));
}

std::vector<CharacterEnum> EveryCharacter() {
    std::vector<CharacterEnum> characters;
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (member.value != CharacterEnum::Player) {
            characters.push_back(member.value);
        }
    }
    return characters;
}

bool IsRoom(SceneName scene) {
    const auto value = ToInt(scene);
    // Compares numeric values, so it relies on the rooms being numbered without a gap for other
    // scenes between `Corridor` and `Basement`.
    return value >= ToInt(SceneName::Corridor) && value <= ToInt(SceneName::Basement);
}

}  // namespace vt::commands
