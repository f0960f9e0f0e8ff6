#pragma once
// Where an object stands: local position, Euler angles in degrees and scale
// relative to its parent, with the world map cached until something up the
// hierarchy moves. The projection is orthographic: a turn about x or y shows as a
// scale of the other axis by its cosine. Under a canvas the same transform also
// carries the rectangle members the UI layout reads.

#include "engine/math/Affine2D.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

class GameObject;

// The rectangle of an object laid out by the UI (anchors and size in pixels).
struct RectData {
    bool present = false;
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5F, 0.5F};
    // Written by the UI layout each frame: the rectangle on screen in pixels
    // (origin lower left) and the canvas scale it was laid out at.
    RectF screenRect{};
    float canvasScale = 1;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;
    // Moves the object under `parent` (null: a root of its scene); keepWorld
    // keeps where it stands in the world.
    void SetParent(Transform* parent, bool keepWorld = true);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    // World position: x and y through the world map, z summed up the hierarchy.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    const Affine2D& WorldMatrix() const;
    // The z turn up the hierarchy, for pictures that keep upright.
    float WorldZDegrees() const;

    // Turns the object about `pivot` around the x, y or z axis (unit vector).
    void RotateAround(Vector3 pivot, Vector3 axis, float degrees);

    RectData& Rect() { return _rect; }
    const RectData& Rect() const { return _rect; }

private:
    friend class GameObject;
    void MarkDirty();
    Affine2D LocalMatrix() const;

    GameObject& _owner;
    Vector3 _localPosition{};
    Vector3 _localEuler{};
    Vector3 _localScale{1, 1, 1};
    RectData _rect;
    mutable Affine2D _world;
    mutable float _worldZ = 0;
    mutable bool _dirty = true;
};

}  // namespace vt::engine
