#pragma once
// One thing drawn in a frame, as the back end draws it: what kind, which object
// ("Daily/Hud/Clock"), which asset, the laid-out text without tags, the
// rectangle on screen in pixels (origin lower left) and the colour with its
// group alpha. The headless renderer records these; the SDL back end draws them.
//
// An image effect (kind Effect) covers its camera's viewport (screenRect) and
// records its exact parameters: Bloom {intensity, threshold} in `values`,
// DepthOfField {focusDistance, 0}, ColorGrading's colour filter and Vignette's
// colour in `color`.

#include <string>

#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::engine {

enum class DrawKind { Sprite, Text, Mesh, Particles, Effect, Fade, Clip };

enum class EffectKind { None, Bloom, DepthOfField, ColorGrading, Vignette };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    std::string objectPath;
    std::string assetKey;
    std::string text;
    RectF screenRect;
    Color color;
    bool flipX = false;
    bool flipY = false;
    // The picture drawn (a Sprite command), so pixels made at run time reach the back end.
    SpriteRef sprite = nullptr;
    EffectKind effect = EffectKind::None;
    Vector2 values{};
};

}  // namespace vt::engine
