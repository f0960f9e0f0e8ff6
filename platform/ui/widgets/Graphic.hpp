#pragma once
// The base of every drawn widget (image, text): a colour, whether it takes
// raycasts, and how it adds itself to the frame at the rectangle the layout gave
// its object. A widget that takes raycasts is hit inside its rectangle (and its
// mask); the event system walks up from it to the first handler.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "ui/widgets/DrawContext.hpp"
#include "ui/widgets/UiMesh.hpp"

namespace vt::ui {

class Graphic : public engine::Component {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    engine::RectF ScreenRect() const;

    // Adds this widget's commands to the frame.
    virtual void Draw(DrawContext& context) = 0;

protected:
    template <class T>
    static void DescribeGraphic(engine::ComponentType<T>& type) {
        type.Field("color", static_cast<engine::Color T::*>(&T::_color))
            .Field("raycastTarget", static_cast<bool T::*>(&T::_raycastTarget));
    }
    // Runs the object's enabled mesh modifiers; true when there was one.
    bool ApplyModifiers(UiMesh& mesh) const;
    bool HasModifiers() const;
    // A command for this widget with its path, rectangle, colour and mask.
    engine::DrawCommand MakeCommand(const DrawContext& context, engine::DrawKind kind) const;

    engine::Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
};

}  // namespace vt::ui
