#pragma once
// Drives the outline shader on the sprite renderer of its object through a
// property block: the sprite's rectangle, pivot and pixels per unit, the outline
// colour (transparent while the component is off) and the sides. It remembers
// what it wrote and writes again only when something differs.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "ui/widgets/Material.hpp"
#include "ui/kit/OutlineDirections.hpp"

namespace vt::engine {
class SpriteRenderer;
}

namespace vt::ui {

class SpriteOutline : public engine::Component {
public:
    engine::Color OutlineColor() const { return outlineColor; }
    // Writes at once.
    void SetOutlineColor(engine::Color color) {
        outlineColor = color;
        UpdateProperties();
    }
    const Material& PropertyBlock() const { return _block; }
    void UpdateProperties();

    static void Describe(engine::ComponentType<SpriteOutline>& type);

    engine::Color outlineColor{1, 1, 1, 1};
    Directions directions;

protected:
    void OnCreate() override;
    void LateUpdate() override { UpdateProperties(); }
    void OnEnable() override { UpdateProperties(); }
    void OnDisable() override { UpdateProperties(); }

private:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    Material _block;
    bool _written = false;
    bool _writtenEnabled = false;
    engine::Color _currentOutlineColor;
    Vector4 _currentRect{};
    engine::Vector2 _currentPivot{};
    float _currentPixelsPerUnit = 0;
    Directions _currentDirections;
};

}  // namespace vt::ui
