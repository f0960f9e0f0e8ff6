#pragma once
// Where the player stands after walking through a door, a designer asset: one
// row per door, entering room `toScene` from room `fromScene` puts the player
// at (x, y) facing `direction`. A door pair without a row puts the player at
// the origin with no facing.
//
// JSON: {"list": [{"fromScene", "toScene", "x", "y", "direction"}, ...]}, the
// scenes and the facing by member name.

#include <vector>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"

namespace vt {

struct InitialPositionData {
    struct InitialPosition {
        SceneName fromScene = SceneName::Common;
        SceneName toScene = SceneName::Common;
        float x = 0;
        float y = 0;
        Direction::Type direction = Direction::Type::Empty;

        friend bool operator==(const InitialPosition&, const InitialPosition&) = default;
    };

    std::vector<InitialPosition> list;

    // The point of the first row for the pair; (0, 0) when none matches or its
    // point is out of range (with a warning).
    Coordinate GetInitialCoordinate(SceneName from, SceneName to) const;
    // The facing of the first row for the pair; Empty when none matches or its
    // facing names none (with a warning).
    Direction GetInitialDirection(SceneName from, SceneName to) const;

    friend bool operator==(const InitialPositionData&, const InitialPositionData&) = default;

private:
    const InitialPosition* Find(SceneName from, SceneName to) const;
};

}  // namespace vt
