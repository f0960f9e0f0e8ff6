#pragma once
// Clips everything below its object to the object's rectangle, for drawing and
// for raycasts (a cell scrolled out of a list cannot be tapped).

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {

class RectMask : public engine::Component {
public:
    static void Describe(engine::ComponentType<RectMask>&) {}
};

}  // namespace vt::ui
