#pragma once
// What a pointer handler is told: which finger (or the mouse, 0; the tap tester
// uses ids from 100), where it is and was pressed (screen pixels, origin lower
// left), how far it moved since the last event, and the objects it pressed and
// drags.

#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"

namespace vt::ui {

// The tap tester's fingers take the pointer ids from here up.
inline constexpr int FirstSyntheticPointerId = 100;

struct PointerEventData {
    int pointerId = 0;
    engine::Vector2 position;
    engine::Vector2 pressPosition;
    engine::Vector2 delta;
    engine::ObjectHandle pressed;
    engine::ObjectHandle dragged;
    engine::ObjectHandle hit;  // the front object under the pointer now
    bool dragging = false;
};

}  // namespace vt::ui
