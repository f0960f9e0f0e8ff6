#pragma once
// Drives an outline shader on the image of its object: the picture's rectangle
// and pixels per unit, the outline colour (transparent while the component is
// off), the sides and the thickness. It checks every frame after the updates and
// writes the material only when a value differs from what it holds, so an
// unchanged outline costs no writes; a new colour (the ending view sets one per
// character) shows at the next frame.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "ui/widgets/Material.hpp"
#include "ui/kit/OutlineDirections.hpp"

namespace vt::ui {

class Image;

class ImageOutline : public engine::Component {
public:
    static constexpr float Tolerance = 0.0001F;

    engine::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(engine::Color color) { outlineColor = color; }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void UpdateProperties();

    static void Describe(engine::ComponentType<ImageOutline>& type);

    engine::Color outlineColor{1, 1, 1, 1};
    std::string shader = "ui/outline";
    Directions directions;
    float bold = 1;

protected:
    void OnCreate() override;
    void LateUpdate() override;
    void OnEnable() override { UpdateProperties(); }
    void OnDisable() override { UpdateProperties(); }

private:
    std::shared_ptr<Material> _material;
    Image* _image = nullptr;
};

}  // namespace vt::ui
