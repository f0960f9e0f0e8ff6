/*
 * Keeps the outline values in the material of the Image on the same object in step with this
 * component's settings. OnCreate makes a material from the shader name and hands it to the image.
 * UpdateProperties then runs there, in LateUpdate and on enabling or disabling, and compares the
 * wanted values with the material before it writes.
 */
#include "ui/kit/ImageOutline.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "ui/widgets/Image.hpp"

namespace vt::ui {
namespace {

// The engine's approximate float comparison: within a millionth of the larger
// magnitude (or of the smallest normal number near zero).
bool Approximately(float a, float b) {
    // The small floor keeps the limit above zero, so 0 compared with 0 passes the strict test.
    return std::fabs(b - a) < std::fmax(1e-6F * std::fmax(std::fabs(a), std::fabs(b)), 1.17549435e-38F * 8);
}

// Leaves out the square root, so the caller's limit of 1e-10 stands for a distance of 0.00001.
float SquaredDistance(const Vector4& a, const Vector4& b) {
    float sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return sum;
}

}  // namespace

void ImageOutline::OnCreate() {
    _image = Owner().Get<Image>();
    _material = std::make_shared<Material>(shader);
    if (_image != nullptr) {
        _image->SetMaterial(_material);
    }
    UpdateProperties();
}

void ImageOutline::LateUpdate() {
    UpdateProperties();
}

void ImageOutline::UpdateProperties() {
    if (_image == nullptr || !_image->IsAlive() || !_material) {
        return;
    }
    // The picture's rectangle in its texture and its pixels per unit.
    const engine::Vector2 size = _image->NativeSize();
    const Vector4 rect{0, 0, size.x, size.y};
    const float pixelsPerUnit = 100;
    const std::shared_ptr<Material>& material = _image->GetMaterial() ? _image->GetMaterial() : _material;
    const engine::Color written = IsActiveAndEnabled() ? outlineColor : engine::Color{0, 0, 0, 0};
    const auto currentRect = material->GetVector("_RectPosSize");
    // Compares with the material itself rather than with remembered values, so a different
    // material put on the image is filled at the next check. A material without an outline colour
    // is written in any case.
    if (material->Has("_OutlineColor") && material->GetColor("_OutlineColor") == written && currentRect &&
        SquaredDistance(*currentRect, rect) < 1e-10F &&
        Approximately(material->GetFloat("_PixelsPerUnit"), pixelsPerUnit) &&
        Directions::ReadFrom(*material, Tolerance) == directions && Approximately(material->GetFloat("_Bold"), bold)) {
        return;
    }
    material->SetVector("_RectPosSize", rect);
    // Every image pivots at its top middle, whatever its sprite's own pivot.
    material->SetVector("_Pivot", {0.5F, 1, 0, 0});
    material->SetFloat("_PixelsPerUnit", pixelsPerUnit);
    material->SetColor("_OutlineColor", written);
    directions.WriteTo(*material);
    material->SetFloat("_Bold", bold);
    // If the image held no material, this gives it the component's own one, filled just above.
    _image->SetMaterial(material);
}

void ImageOutline::Describe(engine::ComponentType<ImageOutline>& type) {
    type.Field("outlineColor", &ImageOutline::outlineColor)
        .Field("shader", &ImageOutline::shader)
        .Field("directions", &ImageOutline::directions)
        .Field("bold", &ImageOutline::bold);
}

}  // namespace vt::ui
