#pragma once
// A facing on the room's floor: each axis -1, 0 or 1; anything else is
// rejected with std::out_of_range. The named facings are the zero vector
// (`Empty`, no facing) and the four diagonals; the records and tables store a
// facing as its `Direction::Type` name.
//
// The value's own JSON form is {"X", "Y"} as integers.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "domain/EnumTraits.hpp"

namespace vt {

#define VT_DIRECTION_TYPE(X) \
    X(Empty, 0)              \
    X(Front, 1)              \
    X(Right, 2)              \
    X(Back, 3)               \
    X(Left, 4)

class Direction {
public:
    enum class Type : std::int32_t { VT_DIRECTION_TYPE(VT_ENUM_VALUE) };

    static const Direction Empty;  // (0, 0)
    static const Direction Front;  // (1, 1)
    static const Direction Right;  // (1, -1)
    static const Direction Back;   // (-1, -1)
    static const Direction Left;   // (-1, 1)

    // Empty.
    constexpr Direction() = default;
    Direction(std::int32_t x, std::int32_t y);
    // The facing of that name; a number that names none is an out-of-range error.
    explicit Direction(Type type);

    constexpr std::int32_t X() const { return _x; }
    constexpr std::int32_t Y() const { return _y; }

    // Both in -1 to 1.
    static constexpr bool IsValid(std::int32_t x, std::int32_t y) {
        return x >= -1 && x <= 1 && y >= -1 && y <= 1;
    }

    // The named facings, Empty, Front, Right, Back, Left.
    static const std::map<Type, Direction>& DirectionNameMap();

    // The name of this facing; nothing for the four that have none ((0, 1),
    // (1, 0), (-1, 0), (0, -1)).
    std::optional<Type> FindType() const;

    friend constexpr bool operator==(Direction, Direction) = default;

    // The facing's name; "(X, Y)" for one that has none.
    std::string ToString() const;

private:
    constexpr Direction(std::int32_t x, std::int32_t y, bool) : _x(x), _y(y) {}

    std::int32_t _x = 0;
    std::int32_t _y = 0;
};

inline constexpr Direction Direction::Empty{0, 0, true};
inline constexpr Direction Direction::Front{1, 1, true};
inline constexpr Direction Direction::Right{1, -1, true};
inline constexpr Direction Direction::Back{-1, -1, true};
inline constexpr Direction Direction::Left{-1, 1, true};

VT_ENUM_TRAITS(Direction::Type, VT_DIRECTION_TYPE)

}  // namespace vt

template <>
struct std::hash<vt::Direction> {
    std::size_t operator()(vt::Direction direction) const noexcept {
        return std::hash<std::int32_t>{}(direction.X() * 3 + direction.Y());
    }
};
