/*
 * Checks, combines, compares and prints floor positions; sums and differences pass through the
 * same checking constructor as direct input.
 */
#include "domain/Coordinate.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace vt {

const Coordinate Coordinate::OpeningPosition{0.0f, 0.0f};
const Coordinate Coordinate::InitPosition{3.25f, -0.25f};

Coordinate::Coordinate(float x, float y) : _x(x), _y(y) {
    if (!IsValid(x, y)) {
        throw std::out_of_range(fmt::format(
            "Coordinate ({}, {}) is out of range: both axes must be finite and at least {}", x, y,
            MinValue));
    }
}

bool Coordinate::IsValid(float x, float y) {
    // The finite test is what stops positive infinity, which would pass the lower bound; -1000
    // itself is accepted.
    return std::isfinite(x) && std::isfinite(y) && x >= MinValue && y >= MinValue;
}

Coordinate operator+(Coordinate a, Coordinate b) {
    // (-600, 0) + (-600, 0) throws, since -1200 is below the minimum.
    return Coordinate(a._x + b._x, a._y + b._y);
}

Coordinate operator-(Coordinate a, Coordinate b) {
    return Coordinate(a._x - b._x, a._y - b._y);
}

bool operator==(Coordinate a, Coordinate b) {
    // From 128 upwards neighbouring floats lie further apart than the tolerance, so only identical
    // values match there.
    return std::fabs(a._x - b._x) < Coordinate::Tolerance &&
           std::fabs(a._y - b._y) < Coordinate::Tolerance;
}

std::string Coordinate::ToString() const {
    return fmt::format("({}, {})", _x, _y);
}

}  // namespace vt
