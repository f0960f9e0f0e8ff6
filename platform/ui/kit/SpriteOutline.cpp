/*
 * Fills a property block with the outline values for the object's SpriteRenderer. UpdateProperties
 * works out the values from the sprite's current size and the settings, compares them with those
 * of the last write and returns if nothing moved. The remembered copies must therefore be updated
 * together with the block.
 */
#include "ui/kit/SpriteOutline.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace vt::ui {

void SpriteOutline::OnCreate() {
    _spriteRenderer = Owner().Get<engine::SpriteRenderer>();
    UpdateProperties();
}

void SpriteOutline::UpdateProperties() {
    if (_spriteRenderer == nullptr || !_spriteRenderer->IsAlive()) {
        return;
    }
    // The sprite's rectangle in pixels at 100 pixels per unit, pivot in the middle.
    const engine::Vector2 size = _spriteRenderer->Size();
    const float pixelsPerUnit = 100;
    // A sprite of 2 by 1 units gives a rectangle of 200 by 100 and a pivot at (100, 50).
    const Vector4 rect{0, 0, size.x * pixelsPerUnit, size.y * pixelsPerUnit};
    const engine::Vector2 pivot{rect[2] / 2, rect[3] / 2};
    const bool enabled = IsActiveAndEnabled();
    const engine::Vector2 pivotDelta = pivot - _currentPivot;
    // The first call has to write even if the values match the members' defaults, hence _written.
    // The enabled state is compared on its own because switching the component off changes the
    // colour written but not outlineColor.
    if (_written && enabled == _writtenEnabled && outlineColor == _currentOutlineColor && rect == _currentRect &&
        pivotDelta.SquaredLength() < 1e-10F && std::fabs(pixelsPerUnit - _currentPixelsPerUnit) < 1e-6F &&
        directions == _currentDirections) {
        return;
    }
    _block.SetVector("_RectPosSize", rect);
    _block.SetVector("_Pivot", {pivot.x, pivot.y, 0, 0});
    _block.SetFloat("_PixelsPerUnit", pixelsPerUnit);
    _block.SetColor("_OutlineColor", enabled ? outlineColor : engine::Color{0, 0, 0, 0});
    directions.WriteTo(_block);
    // The colour remembered is the setting, also when transparent was written.
    _written = true;
    _writtenEnabled = enabled;
    _currentOutlineColor = outlineColor;
    _currentRect = rect;
    _currentPivot = pivot;
    _currentPixelsPerUnit = pixelsPerUnit;
    _currentDirections = directions;
}

void SpriteOutline::Describe(engine::ComponentType<SpriteOutline>& type) {
    type.Field("outlineColor", &SpriteOutline::outlineColor).Field("directions", &SpriteOutline::directions);
}

}  // namespace vt::ui
