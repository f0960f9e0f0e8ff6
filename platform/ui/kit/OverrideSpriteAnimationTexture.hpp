#pragma once
// Makes an animated sprite draw from another texture with the same sheet
// layout: every frame after the updates it puts the override into the
// renderer's main-texture slot, because each frame of the animation sets the
// renderer's picture anew.

#include "engine/core/AssetRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::engine {
class SpriteRenderer;
}

namespace vt::ui {

class OverrideSpriteAnimationTexture : public engine::Component {
public:
    const engine::SpriteRef& OverrideTexture() const { return _override; }
    void SetOverrideTexture(engine::SpriteRef texture);
    void Init();

    static void Describe(engine::ComponentType<OverrideSpriteAnimationTexture>& type);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    engine::AssetRef<engine::Sprite> _texture;
    engine::SpriteRef _override;
    engine::SpriteRenderer* _renderer = nullptr;
    bool _initialized = false;
};

}  // namespace vt::ui
