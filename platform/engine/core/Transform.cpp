/*
 * Works out world placement on demand: a change of local values or parent only marks the object
 * and everything below it stale, and the next read rebuilds the cached map, asking the parent for
 * its own first. Parent and children are looked up through the owning GameObject, so the hierarchy
 * is kept in one place.
 */
#include "engine/core/Transform.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace vt::engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Read before the reparenting, because afterwards the new parent decides the result. Only the
    // position is kept; local turn and scale stay as they are.
    const Vector3 world = Position();
    _owner.Reparent(parent ? &parent->Owner() : nullptr);
    if (keepWorld) {
        SetPosition(world);
    }
    // Needed when keepWorld is false, where no setter has marked the cached map stale.
    MarkDirty();
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    _localEuler = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkDirty();
}

// With an x scale of 2, a y turn of 60 degrees gives sx = 1, and one of 180 gives -2, a mirror
// image.
Affine2D Transform::LocalMatrix() const {
    // A turn about x or y, seen orthographically, shortens the other axis.
    const float sx = _localScale.x * std::cos(_localEuler.y * DegreesToRadians);
    const float sy = _localScale.y * std::cos(_localEuler.x * DegreesToRadians);
    return Affine2D::TRS(_localPosition.XY(), _localEuler.z, {sx, sy});
}

const Affine2D& Transform::WorldMatrix() const {
    if (_dirty) {
        const Transform* parent = Parent();
        _world = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _worldZ = (parent ? parent->Position().z : 0.0F) + _localPosition.z;
        _dirty = false;
    }
    return _world;
}

Vector3 Transform::Position() const {
    // This call must come before _worldZ is read, as it refreshes both.
    const Affine2D& world = WorldMatrix();
    return {world.tx, world.ty, _worldZ};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    // Under an unturned parent at (10, 0) with scale 2, world (14, 0) becomes local (2, 0).
    const Vector2 local = parent->WorldMatrix().Inverse().Apply(position.XY());
    SetLocalPosition({local.x, local.y, position.z - parent->Position().z});
}

float Transform::WorldZDegrees() const {
    const Transform* parent = Parent();
    return (parent ? parent->WorldZDegrees() : 0.0F) + _localEuler.z;
}

void Transform::RotateAround(Vector3 pivot, Vector3 axis, float degrees) {
    const Vector3 position = Position();
    const float radians = degrees * DegreesToRadians;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Vector3 offset = position - pivot;
    Vector3 euler = _localEuler;
    // The largest component of the axis picks the turn, ties going to z, then y; its sign gives
    // the direction. A turn of 90 about +z takes offset (2, 0, 5) to (0, 2, 5).
    if (std::fabs(axis.z) >= std::fabs(axis.x) && std::fabs(axis.z) >= std::fabs(axis.y)) {
        const float sign = axis.z < 0 ? -1.0F : 1.0F;
        offset = {offset.x * cs - sign * offset.y * sn, sign * offset.x * sn + offset.y * cs, offset.z};
        euler.z += sign * degrees;
    } else if (std::fabs(axis.y) >= std::fabs(axis.x)) {
        const float sign = axis.y < 0 ? -1.0F : 1.0F;
        offset = {offset.x * cs + sign * offset.z * sn, offset.y, -sign * offset.x * sn + offset.z * cs};
        euler.y += sign * degrees;
    } else {
        const float sign = axis.x < 0 ? -1.0F : 1.0F;
        offset = {offset.x, offset.y * cs - sign * offset.z * sn, sign * offset.y * sn + offset.z * cs};
        euler.x += sign * degrees;
    }
    SetLocalEulerAngles(euler);
    SetPosition(pivot + offset);
}

void Transform::MarkDirty() {
    _dirty = true;
    for (const auto& child : _owner.Children()) {
        child->GetTransform().MarkDirty();
    }
}

}  // namespace vt::engine
