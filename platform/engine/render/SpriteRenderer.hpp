#pragma once
// Draws one picture at its object: the sprite, a tint colour, flips, a sorting
// layer and order, and a property block whose main-texture override replaces
// the picture (the character portraits swap their texture this way). Its size is
// in world units before the object's scale.

#include <string>

#include "engine/core/AssetRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::engine {

class SpriteRenderer : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("sprite", &SpriteRenderer::_sprite)
            .Field("color", &SpriteRenderer::_color)
            .Field("flipX", &SpriteRenderer::_flipX)
            .Field("flipY", &SpriteRenderer::_flipY)
            .Field("sortingLayer", &SpriteRenderer::_sortingLayer)
            .Field("sortingOrder", &SpriteRenderer::_sortingOrder)
            .Field("size", &SpriteRenderer::_size);
    }

    const SpriteRef& GetSprite() const { return _spriteRef ? _spriteRef : _sprite.Get(); }
    void SetSprite(SpriteRef sprite) { _spriteRef = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    // The property block's main-texture override (null: none).
    void SetMainTexture(SpriteRef texture) { _mainTexture = std::move(texture); }
    const SpriteRef& MainTexture() const { return _mainTexture; }
    // What is drawn: the override, else the sprite.
    const SpriteRef& DrawnSprite() const { return _mainTexture ? _mainTexture : GetSprite(); }

private:
    AssetRef<Sprite> _sprite;
    SpriteRef _spriteRef;
    SpriteRef _mainTexture;
    Color _color{1, 1, 1, 1};
    bool _flipX = false;
    bool _flipY = false;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    Vector2 _size{1, 1};
};

}  // namespace vt::engine
