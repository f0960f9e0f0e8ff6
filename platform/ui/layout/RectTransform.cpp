/*
 * Converts between the stored anchors, position and size and the corner and screen forms of the
 * same rectangle. Views of one object share the data in its transform, so a setter through one
 * shows in the others at once. Setters leave screenRect alone; it changes when LayOutTree walks
 * the hierarchy, parent before child. Size and SetSize therefore work from the last layout.
 */
#include "ui/layout/RectTransform.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace vt::ui {

RectTransform::RectTransform(engine::GameObject& object) : _transform(&object.GetTransform()) {}

Vector2 RectTransform::OffsetMin() const {
    const engine::RectData& rect = Data();
    // With position 10, size 100 and pivot 0.5 this corner is at -40, and OffsetMax gives 60.
    return {rect.anchoredPosition.x - rect.sizeDelta.x * rect.pivot.x,
            rect.anchoredPosition.y - rect.sizeDelta.y * rect.pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    const engine::RectData& rect = Data();
    return {rect.anchoredPosition.x + rect.sizeDelta.x * (1 - rect.pivot.x),
            rect.anchoredPosition.y + rect.sizeDelta.y * (1 - rect.pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) const {
    // The opposite corner is derived from sizeDelta, so it must be read before that changes.
    // Moving the minimum from -40 to 0 with the maximum at 60 and pivot 0.5 gives size 60 and
    // position 30, which keeps the maximum at 60.
    const Vector2 max = OffsetMax();
    engine::RectData& rect = Mark();
    rect.sizeDelta = max - value;
    rect.anchoredPosition = {value.x + rect.sizeDelta.x * rect.pivot.x, value.y + rect.sizeDelta.y * rect.pivot.y};
}

void RectTransform::SetOffsetMax(Vector2 value) const {
    const Vector2 min = OffsetMin();
    engine::RectData& rect = Mark();
    rect.sizeDelta = value - min;
    rect.anchoredPosition = {min.x + rect.sizeDelta.x * rect.pivot.x, min.y + rect.sizeDelta.y * rect.pivot.y};
}

Vector2 RectTransform::ParentSize() const {
    const engine::GameObject* parent = Owner().Parent();
    // Without a parent the span is zero, so SetSize stores the whole size as sizeDelta.
    if (parent == nullptr) {
        return {};
    }
    const engine::RectData& rect = parent->GetTransform().Rect();
    const float scale = rect.canvasScale > 0 ? rect.canvasScale : 1;
    return {rect.screenRect.width / scale, rect.screenRect.height / scale};
}

void RectTransform::SetSize(Vector2 size) const {
    const Vector2 parent = ParentSize();
    engine::RectData& rect = Mark();
    // Only the part beyond the anchors' span is stored: anchors 0 to 1 in a parent 400 wide, asked
    // for 300, give -100.
    rect.sizeDelta = {size.x - (rect.anchorMax.x - rect.anchorMin.x) * parent.x,
                      size.y - (rect.anchorMax.y - rect.anchorMin.y) * parent.y};
}

Vector2 RectTransform::Size() const {
    const engine::RectData& rect = Data();
    // Only the canvas scale is divided out, so local scales stay in the result: a 100-unit object
    // at local scale 0.5 reports 50.
    const float scale = rect.canvasScale > 0 ? rect.canvasScale : 1;
    return {rect.screenRect.width / scale, rect.screenRect.height / scale};
}

// In a parent at 0 with width 1000, anchors and pivot 0.5, position 10, size 100 and scale 2 put
// the pivot at 520 and the left edge at 420. A local scale of 0.5 halves the width to 100 and
// moves the left edge to 470, with the pivot still at 520.
RectF RectTransform::Place(const RectF& parent, const engine::RectData& rect, Vector2 scale, Vector2 localScale) {
    const float left = parent.x + rect.anchorMin.x * parent.width;
    const float right = parent.x + rect.anchorMax.x * parent.width;
    const float bottom = parent.y + rect.anchorMin.y * parent.height;
    const float top = parent.y + rect.anchorMax.y * parent.height;
    const float width = (right - left) + rect.sizeDelta.x * scale.x;
    const float height = (top - bottom) + rect.sizeDelta.y * scale.y;
    // The pivot stands at the anchors' pivot point moved by the anchored position.
    const float pivotX = left + (right - left) * rect.pivot.x + rect.anchoredPosition.x * scale.x;
    const float pivotY = bottom + (top - bottom) * rect.pivot.y + rect.anchoredPosition.y * scale.y;
    // A mirrored object has a negative local scale; the absolute value keeps its rectangle's width
    // and height from flipping sign.
    const float sx = std::fabs(localScale.x);
    const float sy = std::fabs(localScale.y);
    return {pivotX - width * sx * rect.pivot.x, pivotY - height * sy * rect.pivot.y, width * sx, height * sy};
}

void RectTransform::LayOutTree(engine::GameObject& object, const RectF& parent, float canvasScale) {
    LayOutScaled(object, parent, canvasScale, {canvasScale, canvasScale});
}

// Two scales travel down: canvasScale is stored unchanged in each object, while scale gathers the
// local scales of the ancestors and sizes the offsets.
void RectTransform::LayOutScaled(engine::GameObject& object, const RectF& parent, float canvasScale,
                                 Vector2 scale) {
    engine::Transform& transform = object.GetTransform();
    engine::RectData& rect = transform.Rect();
    const engine::Vector3 local = transform.LocalScale();
    const Vector2 localScale{std::fabs(local.x), std::fabs(local.y)};
    // Must be stored before the loop, since the children are placed inside it.
    rect.screenRect = Place(parent, rect, scale, localScale);
    rect.canvasScale = canvasScale;
    // A scaled object scales what it holds (a popup growing in).
    const Vector2 inner{scale.x * localScale.x, scale.y * localScale.y};
    for (const auto& child : object.Children()) {
        LayOutScaled(*child, rect.screenRect, canvasScale, inner);
    }
}

}  // namespace vt::ui
