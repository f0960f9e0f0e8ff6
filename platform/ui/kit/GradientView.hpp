#pragma once
// Colours a widget's vertices along a colour gradient, horizontally,
// vertically or along a direction turned by a rotation in degrees (Angle: 0
// runs left to right, 90 bottom to top), shifted by an offset, combined with each vertex colour by
// override, add or multiply. A widget with no extent along the gradient's axis
// takes the gradient's colour at 0 (there is no position to divide by). A change
// of a setting shows at the widget's next rebuild (every frame here).

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/Gradient.hpp"
#include "ui/widgets/IMeshModifier.hpp"

namespace vt::ui {

class GradientView : public engine::Component, public IMeshModifier {
public:
    enum class Type { Horizontal = 0, Vertical = 1, Angle = 2 };
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    GradientView();

    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type type) { _gradientType = type; }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend mode) { _blendMode = mode; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    const engine::Gradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(engine::Gradient gradient) { _effectGradient = std::move(gradient); }

    engine::Color BlendColor(engine::Color colorA, engine::Color colorB) const;
    void ModifyMesh(UiMesh& mesh) override;

    static void Describe(engine::ComponentType<GradientView>& type);

private:
    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0;
    float _rotation = 0;
    engine::Gradient _effectGradient;
};

}  // namespace vt::ui
