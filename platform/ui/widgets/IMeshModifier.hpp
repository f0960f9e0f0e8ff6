#pragma once
// A component that rewrites the triangles of the widget on its object before
// they are drawn (a colour gradient, a moving shine). Widgets call every enabled
// modifier of their object in component order; a widget with a modifier is drawn
// as a mesh.

#include "ui/widgets/UiMesh.hpp"

namespace vt::ui {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace vt::ui
