#pragma once
// The rectangle of an object under a canvas, read and written through its
// transform: anchors (fractions of the parent's rectangle), a pivot (fraction of
// its own), the anchored position (pivot from the anchors' reference point) and
// the size delta (size beyond the anchors' span), all in canvas units; offsets
// are the same numbers seen from the corners. The layout places every object
// top-down once per frame in screen pixels (origin lower left) and leaves the
// result in the transform, so widgets, raycasts and the draw list read one rule.
//
// A RectTransform is a light view of an object; make one where needed.

#include "engine/core/Transform.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {
class GameObject;
}

namespace vt::ui {

using engine::RectF;
using engine::Vector2;

class RectTransform {
public:
    explicit RectTransform(engine::GameObject& object);
    explicit RectTransform(engine::Transform& transform) : _transform(&transform) {}

    engine::GameObject& Owner() const { return _transform->Owner(); }
    engine::RectData& Data() const { return _transform->Rect(); }

    Vector2 AnchorMin() const { return Data().anchorMin; }
    Vector2 AnchorMax() const { return Data().anchorMax; }
    Vector2 AnchoredPosition() const { return Data().anchoredPosition; }
    Vector2 SizeDelta() const { return Data().sizeDelta; }
    Vector2 Pivot() const { return Data().pivot; }
    void SetAnchorMin(Vector2 value) const { Mark().anchorMin = value; }
    void SetAnchorMax(Vector2 value) const { Mark().anchorMax = value; }
    void SetAnchoredPosition(Vector2 value) const { Mark().anchoredPosition = value; }
    void SetSizeDelta(Vector2 value) const { Mark().sizeDelta = value; }
    void SetPivot(Vector2 value) const { Mark().pivot = value; }

    // The lower-left and upper-right corners from their anchors, canvas units.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    // Moves one corner, keeping the other where it is.
    void SetOffsetMin(Vector2 value) const;
    void SetOffsetMax(Vector2 value) const;
    // Sets the size in canvas units under the current anchors (reads the parent's
    // last laid-out size for stretched anchors).
    void SetSize(Vector2 size) const;

    // The last layout's result: the rectangle on screen in pixels and the size in
    // canvas units.
    RectF ScreenRect() const { return Data().screenRect; }
    float CanvasScale() const { return Data().canvasScale; }
    Vector2 Size() const;

    // The layout rule: the rectangle of `rect` inside `parent` (screen pixels) at
    // `scale` pixels per canvas unit on each axis, scaled about its pivot by
    // `localScale`.
    static RectF Place(const RectF& parent, const engine::RectData& rect, Vector2 scale,
                       Vector2 localScale = {1, 1});
    // Lays out the object and everything under it inside `parent`; a local scale
    // scales the object's subtree about its pivot.
    static void LayOutTree(engine::GameObject& object, const RectF& parent, float canvasScale);

private:
    engine::RectData& Mark() const {
        Data().present = true;
        return Data();
    }
    Vector2 ParentSize() const;
    static void LayOutScaled(engine::GameObject& object, const RectF& parent, float canvasScale, Vector2 scale);

    engine::Transform* _transform;
};

}  // namespace vt::ui
