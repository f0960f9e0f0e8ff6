#pragma once
// A picture widget. Simple draws the sprite over the rectangle; sliced keeps the
// border (left, bottom, right, top, in sprite pixels, one per canvas unit) at its
// size and stretches the middle, for panels and buttons of any size; filled
// shows part of the picture, cut horizontally, vertically or around the centre
// (radial) by the fill amount, for gauges. With no sprite the rectangle is
// filled with the colour.

#include <memory>
#include <string>

#include "engine/core/AssetRef.hpp"
#include "engine/render/Sprite.hpp"
#include "ui/widgets/Material.hpp"
#include "ui/widgets/Graphic.hpp"

namespace vt::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Left, bottom, right, top.
struct ImageBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    friend bool operator==(const ImageBorder&, const ImageBorder&) = default;
};

class Image : public Graphic {
public:
    const engine::SpriteRef& Sprite() const { return _sprite.Get(); }
    const std::string& SpriteKey() const { return _sprite.Key(); }
    void SetSprite(std::string key, engine::SpriteRef sprite) { _sprite = {std::move(key), std::move(sprite)}; }
    // A loaded picture under its own name (none: the image is left empty).
    void SetSprite(engine::SpriteRef sprite) {
        std::string key = sprite ? sprite->name : std::string();
        SetSprite(std::move(key), std::move(sprite));
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
    // 0: from the left (bottom; radial: from the top, clockwise), 1: from the right (top).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    const ImageBorder& Border() const { return _border; }
    void SetBorder(ImageBorder border) { _border = border; }
    // The picture's own size in pixels (what a fit to the screen keeps the shape of).
    engine::Vector2 NativeSize() const { return _nativeSize; }
    void SetNativeSize(engine::Vector2 size) { _nativeSize = size; }

    // The shader properties the image is drawn with (an outline); null: none.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Draw(DrawContext& context) override;
    // The triangles of the current settings (before mesh effects).
    void BuildMesh(UiMesh& mesh, float alpha) const;

    static void Describe(engine::ComponentType<Image>& type);

private:
    void BuildSliced(UiMesh& mesh, engine::Color color) const;
    void BuildFilled(UiMesh& mesh, engine::Color color) const;

    engine::AssetRef<engine::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    ImageBorder _border;
    engine::Vector2 _nativeSize{100, 100};
    std::shared_ptr<Material> _material;
};

}  // namespace vt::ui
