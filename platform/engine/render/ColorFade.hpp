#pragma once
// Covers one camera's picture with a colour at a strength from 0 (clear) to 1
// (the colour alone): the scene fades. Added to the camera's object on first use.

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

class ColorFade : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("color", &ColorFade::_color).Field("strength", &ColorFade::_strength);
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Strength() const { return _strength; }
    void SetStrength(float strength) { _strength = std::clamp(strength, 0.0F, 1.0F); }

private:
    Color _color{0, 0, 0, 1};
    float _strength = 0;
};

}  // namespace vt::engine
