/*
 * Holds a replacement texture and puts it on the object's SpriteRenderer, at once when it is set
 * and again in every LateUpdate.
 */
#include "ui/kit/OverrideSpriteAnimationTexture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace vt::ui {

void OverrideSpriteAnimationTexture::Init() {
    _renderer = Owner().Get<engine::SpriteRenderer>();
    _initialized = true;
}

void OverrideSpriteAnimationTexture::SetOverrideTexture(engine::SpriteRef texture) {
    _override = std::move(texture);
    // A call that comes before OnCreate looks the renderer up itself; later calls reuse the
    // pointer.
    if (!_initialized) {
        Init();
    }
    if (_renderer != nullptr) {
        _renderer->SetMainTexture(_override);
    }
}

void OverrideSpriteAnimationTexture::OnCreate() {
    Init();
    // Going through the setter applies the scene's texture at creation, without waiting for the
    // first LateUpdate.
    SetOverrideTexture(_texture.Get());
}

void OverrideSpriteAnimationTexture::LateUpdate() {
    if (_renderer != nullptr && _renderer->IsAlive()) {
        _renderer->SetMainTexture(_override);
    }
}

void OverrideSpriteAnimationTexture::Describe(engine::ComponentType<OverrideSpriteAnimationTexture>& type) {
    type.Field("texture", &OverrideSpriteAnimationTexture::_texture);
}

}  // namespace vt::ui
