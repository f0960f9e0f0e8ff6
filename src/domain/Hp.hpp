#pragma once
// The player's hit points. Always 0 to 1000: the constructor and the arithmetic
// clamp instead of rejecting. The game's own maximum is 100; 1000 is only the
// bound of the type.
//
// JSON: the records store HP as a plain integer (`GetIntValue`).

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace vt {

class Hp {
public:
    static constexpr std::int32_t MaxValue = 1000;
    static constexpr std::int32_t MinValue = 0;

    static const Hp MaxHp;
    static const Hp MinHp;

    constexpr Hp() = default;
    constexpr explicit Hp(std::int32_t value) : _value(Clamp(value)) {}

    constexpr std::int32_t GetIntValue() const { return _value; }

    friend constexpr Hp operator+(Hp a, Hp b) { return Hp(Clamp(a._value + b._value)); }
    friend constexpr Hp operator-(Hp a, Hp b) { return Hp(Clamp(a._value - b._value)); }
    // The HP gauge's fill, left over right. Over an HP of 0 the gauge is empty
    // (0) rather than not a number.
    friend constexpr float operator/(Hp a, Hp b) {
        return b._value == 0 ? 0.0f : static_cast<float>(a._value) / static_cast<float>(b._value);
    }

    friend constexpr bool operator==(Hp, Hp) = default;
    friend constexpr std::strong_ordering operator<=>(Hp, Hp) = default;
    constexpr int CompareTo(Hp other) const {
        return _value < other._value ? -1 : (_value > other._value ? 1 : 0);
    }

private:
    static constexpr std::int32_t Clamp(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, MinValue, MaxValue));
    }

    std::int32_t _value = 0;
};

inline constexpr Hp Hp::MaxHp{Hp::MaxValue};
inline constexpr Hp Hp::MinHp{Hp::MinValue};

}  // namespace vt

template <>
struct std::hash<vt::Hp> {
    std::size_t operator()(vt::Hp hp) const noexcept {
        return std::hash<std::int32_t>{}(hp.GetIntValue());
    }
};
