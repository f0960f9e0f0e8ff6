#pragma once
// The engine's small value types: vectors for floor and camera positions, and
// colours as four floats in 0 to 1. Plain aggregates, compared exactly.

namespace vt::engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace vt::engine
