#include "engine/render/Camera2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace vt::engine {

RectF Camera2D::PixelRect() const {
    const Engine& engine = Services().GetEngine();
    const auto width = static_cast<float>(engine.ScreenWidth());
    const auto height = static_cast<float>(engine.ScreenHeight());
    return {_viewport.x * width, _viewport.y * height, _viewport.width * width, _viewport.height * height};
}

float Camera2D::UnitsPerPixel() const {
    const RectF pixels = PixelRect();
    return pixels.height > 0 ? 2 * _orthographicSize / pixels.height : 0;
}

Vector2 Camera2D::WorldToScreenPoint(Vector3 world) const {
    const RectF pixels = PixelRect();
    const Vector3 eye = Owner().GetTransform().Position();
    const float perPixel = UnitsPerPixel();
    if (perPixel <= 0) {
        return {pixels.x, pixels.y};
    }
    return {pixels.x + pixels.width / 2 + (world.x - eye.x) / perPixel,
            pixels.y + pixels.height / 2 + (world.y - eye.y) / perPixel};
}

Vector3 Camera2D::ScreenToWorldPoint(Vector2 screen) const {
    const RectF pixels = PixelRect();
    const Vector3 eye = Owner().GetTransform().Position();
    const float perPixel = UnitsPerPixel();
    return {eye.x + (screen.x - pixels.x - pixels.width / 2) * perPixel,
            eye.y + (screen.y - pixels.y - pixels.height / 2) * perPixel, 0};
}

void Camera2D::OnEnable() {
    Services().GetEngine().AddCamera(this);
}

void Camera2D::OnDisable() {
    Services().GetEngine().RemoveCamera(this);
}

}  // namespace vt::engine
