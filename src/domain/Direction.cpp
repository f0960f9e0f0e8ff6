/*
 * Checks facings and translates between a facing and its name, with one shared table serving both
 * directions.
 */
#include "domain/Direction.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace vt {

Direction::Direction(std::int32_t x, std::int32_t y) : _x(x), _y(y) {
    if (!IsValid(x, y)) {
        throw std::out_of_range(
            fmt::format("Direction ({}, {}) is out of range: each axis must be -1, 0 or 1", x, y));
    }
}

Direction::Direction(Type type) {
    const auto& names = DirectionNameMap();
    const auto found = names.find(type);
    // Reached by a number cast to the enumeration, such as 7.
    if (found == names.end()) {
        throw std::out_of_range(fmt::format("{} names no direction", ToInt(type)));
    }
    *this = found->second;
}

const std::map<Direction::Type, Direction>& Direction::DirectionNameMap() {
    // Built once, on the first call, from the constants; building entries with the `Type`
    // constructor would re-enter this function during its own initialisation.
    static const std::map<Type, Direction> names{
        {Type::Empty, Empty}, {Type::Front, Front}, {Type::Right, Right},
        {Type::Back, Back},   {Type::Left, Left},
    };
    return names;
}

std::optional<Direction::Type> Direction::FindType() const {
    // Searches by value: (1, -1) gives `Right`, (0, 1) gives nothing.
    for (const auto& [type, direction] : DirectionNameMap()) {
        if (direction == *this) {
            return type;
        }
    }
    return std::nullopt;
}

std::string Direction::ToString() const {
    // Tests whether a name was found, not its value, so `Empty` (0) still prints its name.
    if (const auto type = FindType()) {
        return EnumName(*type);
    }
    return fmt::format("({}, {})", _x, _y);
}

}  // namespace vt
