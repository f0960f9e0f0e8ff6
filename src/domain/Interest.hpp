#pragma once
// A character's interest in the player, always 0 to 100 (the constructor and the
// arithmetic clamp), and its banding into relationship ranks with their colours.
//
// The bands, tested from the top: exactly 100 is Black (it is a single value,
// not a band), 70 Red, 60 Orange, 50 Yellow, 40 Green, 30 Blue, 20 Indigo, 10
// Purple, 5 White, below that Transparent. A smaller rank is a closer
// relationship.
//
// JSON: the records store interest as a plain integer; the value's own form is
// {"Value": n}.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "domain/Enumerations.hpp"
#include "engine/Math.hpp"

namespace vt {

class Interest {
public:
    static constexpr std::int32_t MaxValue = 100;
    static constexpr std::int32_t MinValue = 0;

    static constexpr std::int32_t BlackValue = 100;
    static constexpr std::int32_t RedValue = 70;
    static constexpr std::int32_t OrangeValue = 60;
    static constexpr std::int32_t YellowValue = 50;
    static constexpr std::int32_t GreenValue = 40;
    static constexpr std::int32_t BlueValue = 30;
    static constexpr std::int32_t IndigoValue = 20;
    static constexpr std::int32_t PurpleValue = 10;
    static constexpr std::int32_t WhiteValue = 5;
    static constexpr std::int32_t TransparentValue = 0;

    constexpr Interest() = default;
    constexpr explicit Interest(std::int32_t value) : _value(Limit(value)) {}
    // The floor of the rank's band; 0 for Transparent and for any number that
    // is no rank.
    constexpr explicit Interest(RelationshipRank rank) : _value(Floor(rank)) {}

    constexpr std::int32_t Value() const { return _value; }

    static constexpr std::int32_t Limit(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, MinValue, MaxValue));
    }

    RelationshipRank GetRelationshipRank() const;

    friend constexpr Interest operator+(Interest a, Interest b) {
        return Interest(Limit(a._value + b._value));
    }
    friend constexpr Interest operator-(Interest a, Interest b) {
        return Interest(Limit(a._value - b._value));
    }

    friend constexpr bool operator==(Interest, Interest) = default;
    friend constexpr std::strong_ordering operator<=>(Interest, Interest) = default;
    constexpr int CompareTo(Interest other) const {
        return _value < other._value ? -1 : (_value > other._value ? 1 : 0);
    }

    // The rank's colour. A number that is no rank is an out-of-range error
    // naming "relationshipRank".
    static engine::Color GetColorFromRelationship(RelationshipRank rank);

private:
    static constexpr std::int32_t Floor(RelationshipRank rank) {
        switch (rank) {
            case RelationshipRank::Black:
                return BlackValue;
            case RelationshipRank::Red:
                return RedValue;
            case RelationshipRank::Orange:
                return OrangeValue;
            case RelationshipRank::Yellow:
                return YellowValue;
            case RelationshipRank::Green:
                return GreenValue;
            case RelationshipRank::Blue:
                return BlueValue;
            case RelationshipRank::Indigo:
                return IndigoValue;
            case RelationshipRank::Purple:
                return PurpleValue;
            case RelationshipRank::White:
                return WhiteValue;
            case RelationshipRank::Transparent:
                break;
        }
        return TransparentValue;
    }

    std::int32_t _value = 0;
};

}  // namespace vt

template <>
struct std::hash<vt::Interest> {
    std::size_t operator()(vt::Interest interest) const noexcept {
        return std::hash<std::int32_t>{}(interest.Value());
    }
};
