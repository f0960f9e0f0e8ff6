#pragma once
// One thing drawn in a frame, as the back end draws it: what kind, which object
// ("Daily/Hud/Clock"), which asset, the laid-out text without tags, the
// rectangle on screen in pixels (origin lower left) and the colour with its
// group alpha. The headless renderer records these; the SDL back end draws them.

#include <string>

#include "engine/math/Math.hpp"

namespace vt::engine {

enum class DrawKind { Sprite, Text, Mesh, Particles, Effect, Fade, Clip };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    std::string objectPath;
    std::string assetKey;
    std::string text;
    RectF screenRect;
    Color color;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace vt::engine
