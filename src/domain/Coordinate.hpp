#pragma once
// A point on a room's floor, in room units. Neither axis may be below -1000 and
// both must be finite numbers (a NaN or an infinity could not be written to a
// save file); there is no upper bound. Bad values are rejected with
// std::out_of_range and no coordinate is made.
//
// Two coordinates are equal when both axes differ by less than 0.00001. That
// tolerance is not transitive, so the only hash that agrees with it is a
// constant one: coordinates can key an unordered map, but all share a bucket.
// Nothing in the game keys a map by a position.
//
// The records store positions as 2-D vectors ({"x", "y"}); the value's own JSON
// form is {"X", "Y"}.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Math.hpp"

namespace vt {

class Coordinate {
public:
    static constexpr float MinValue = -1000.0f;
    static constexpr float Tolerance = 0.00001f;

    // Where the player stands at the start of a new game.
    static const Coordinate OpeningPosition;
    // Where the player stands after getting up.
    static const Coordinate InitPosition;

    // (0, 0).
    Coordinate() = default;
    Coordinate(float x, float y);
    explicit Coordinate(engine::Vector2 vector) : Coordinate(vector.x, vector.y) {}
    explicit Coordinate(engine::Vector3 vector) : Coordinate(vector.x, vector.y) {}

    float X() const { return _x; }
    float Y() const { return _y; }
    engine::Vector2 ToVector2() const { return {_x, _y}; }

    // Both finite and at least -1000.
    static bool IsValid(float x, float y);

    // Component-wise; a result out of range is rejected like a constructed one.
    friend Coordinate operator+(Coordinate a, Coordinate b);
    friend Coordinate operator-(Coordinate a, Coordinate b);

    friend bool operator==(Coordinate a, Coordinate b);

    // "(X, Y)" with the shortest text that reads back as the same float.
    std::string ToString() const;

private:
    float _x = 0;
    float _y = 0;
};

}  // namespace vt

template <>
struct std::hash<vt::Coordinate> {
    // Constant: see the tolerance above.
    std::size_t operator()(vt::Coordinate) const noexcept { return 0; }
};
