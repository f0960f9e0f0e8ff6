/*
 * Holds a collider's local shape and turns it into world geometry on request, from the owner's
 * current transform. While enabled, the collider is registered with the trigger system, which
 * calls these world queries for its overlap tests.
 */
#include "engine/physics/Collider2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/TriggerSystem.hpp"

namespace vt::engine {

// The circle flag outranks the points, and fewer than three points fall back to the box.
ColliderShape Collider2D::Shape() const {
    if (_circle) {
        return ColliderShape::Circle;
    }
    return _points.size() >= 3 ? ColliderShape::Polygon : ColliderShape::Box;
}

void Collider2D::SetBox(Vector2 size, Vector2 offset) {
    _circle = false;
    // Leftover points would make Shape report a polygon instead of the box.
    _points.clear();
    _size = size;
    _offset = offset;
}

void Collider2D::SetCircle(float radius, Vector2 offset) {
    _circle = true;
    _radius = radius;
    _offset = offset;
}

void Collider2D::SetPolygon(std::vector<Vector2> points) {
    _circle = false;
    _points = std::move(points);
}

std::vector<Vector2> Collider2D::WorldPolygon() const {
    const Affine2D& world = Owner().GetTransform().WorldMatrix();
    std::vector<Vector2> corners;
    if (Shape() == ColliderShape::Polygon) {
        // Polygon points are transformed as they are; the offset applies to boxes and circles.
        for (Vector2 point : _points) {
            corners.push_back(world.Apply(point));
        }
    } else {
        const Vector2 half = _size * 0.5F;
        for (Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                               Vector2{-half.x, half.y}}) {
            corners.push_back(world.Apply(corner + _offset));
        }
    }
    // A mirrored transform turns the winding; keep corners counter-clockwise.
    if (world.Determinant() < 0) {
        std::reverse(corners.begin(), corners.end());
    }
    return corners;
}

Vector2 Collider2D::WorldCenter() const {
    return Owner().GetTransform().WorldMatrix().Apply(_offset);
}

float Collider2D::WorldRadius() const {
    const Affine2D& world = Owner().GetTransform().WorldMatrix();
    // The longer transformed axis sets the radius, so uneven scaling still yields a circle: axis
    // lengths 2 and 1 turn a radius of 0.5 into 1.
    return _radius * std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
}

void Collider2D::OnEnable() {
    Services().Triggers().Add(*this);
}

void Collider2D::OnDisable() {
    Services().Triggers().Remove(*this);
}

}  // namespace vt::engine
