/*
 * Converts between world units and screen pixels for an orthographic camera and renders its view
 * into an image. The conversions share one scale, world units per pixel, taken from the height of
 * the pixel rectangle, with the owner's position at its centre. The camera is registered with the
 * engine while it is enabled.
 */
#include "engine/render/Camera2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/render/IRenderer.hpp"

namespace vt::engine {

RectF Camera2D::PixelRect() const {
    const Engine& engine = Services().GetEngine();
    const auto width = static_cast<float>(engine.ScreenWidth());
    const auto height = static_cast<float>(engine.ScreenHeight());
    return {_viewport.x * width, _viewport.y * height, _viewport.width * width, _viewport.height * height};
}

RectInt Camera2D::PixelRectInt() const {
    const RectF pixels = PixelRect();
    // Rounds the edges, not the size, so neighbouring viewports meet without a gap: halves of a
    // 101 pixel screen share the edge 51 and become 51 and 50 wide.
    const int left = static_cast<int>(std::lround(pixels.x));
    const int bottom = static_cast<int>(std::lround(pixels.y));
    const int right = static_cast<int>(std::lround(pixels.XMax()));
    const int top = static_cast<int>(std::lround(pixels.YMax()));
    return {left, bottom, right - left, top - bottom};
}

float Camera2D::UnitsPerPixel() const {
    return UnitsPerPixelIn(PixelRect());
}

float Camera2D::UnitsPerPixelIn(const RectF& pixels) const {
    // The orthographic size is half the visible height: size 5 on 1000 pixels gives 0.01 units per
    // pixel. An empty rectangle gives 0, which WorldToPixel checks before dividing.
    return pixels.height > 0 ? 2 * _orthographicSize / pixels.height : 0;
}

Vector2 Camera2D::WorldToScreenPoint(Vector3 world) const {
    return WorldToPixel(world, PixelRect());
}

Vector2 Camera2D::WorldToPixel(Vector3 world, const RectF& pixels) const {
    const Vector3 eye = Owner().GetTransform().Position();
    const float perPixel = UnitsPerPixelIn(pixels);
    if (perPixel <= 0) {
        return {pixels.x, pixels.y};
    }
    return {pixels.x + pixels.width / 2 + (world.x - eye.x) / perPixel,
            pixels.y + pixels.height / 2 + (world.y - eye.y) / perPixel};
}

// Reverses WorldToScreenPoint for x and y and sets z to 0; with an empty viewport height it gives
// the camera's own x and y.
Vector3 Camera2D::ScreenToWorldPoint(Vector2 screen) const {
    const RectF pixels = PixelRect();
    const Vector3 eye = Owner().GetTransform().Position();
    const float perPixel = UnitsPerPixel();
    return {eye.x + (screen.x - pixels.x - pixels.width / 2) * perPixel,
            eye.y + (screen.y - pixels.y - pixels.height / 2) * perPixel, 0};
}

Image Camera2D::RenderToImage(int width, int height) const {
    width = std::max(1, width);
    height = std::max(1, height);
    Engine& engine = Services().GetEngine();
    if (engine.Renderer() == nullptr) {
        return Image(width, height);
    }
    DrawList list;
    // The rectangle passed spans the whole image, so the camera's viewport does not shrink the
    // picture.
    DrawListBuilder::BuildCamera(engine, *this, RectF{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                 list);
    return engine.Renderer()->RenderToImage(list, width, height, _clearColor);
}

void Camera2D::OnEnable() {
    Services().GetEngine().AddCamera(this);
}

void Camera2D::OnDisable() {
    Services().GetEngine().RemoveCamera(this);
}

}  // namespace vt::engine
