#pragma once
// What a widget needs while it adds itself to the frame: the list, the alpha of
// the canvas groups above it, the mask it is clipped to, and the fonts.

#include "engine/math/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace vt::ui {

class UiSystem;

struct DrawContext {
    engine::DrawList& list;
    UiSystem& ui;
    float alpha = 1;
    bool clipped = false;
    engine::RectF clip;
};

}  // namespace vt::ui
