/*
 * Drives one portrait button in two directions: taps go out as the button's character, and glow
 * requests come in through SetParticle. Both sides of the glow meet in _particleObject, which
 * OnCreate fills last and SetParticleAsync waits for, so a request may arrive before the button is
 * created.
 */
#include "views/character/CharacterButtonView.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "tasks/Awaiters.hpp"
#include "ui/widgets/Image.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt {

engine::Gradient CharacterButtonView::GetGradientFromInterestColor(engine::Color color) {
    return engine::Gradient({engine::GradientKey{0, {1, 1, 1, 1}}, engine::GradientKey{0.1F, color}});
}

void CharacterButtonView::OnCreate() {
    // Without a portrait key the image keeps the sprite and colour it already has.
    if (ui::Image* image = _image.Get(); image != nullptr && !_portrait.empty()) {
        image->SetSprite(_portrait, Services().Assets().LoadSprite(_portrait));
        image->SetColor({1, 1, 1, 1});
    }
    // The glow is known only once the portrait is in place.
    if (engine::ParticleSystem* particle = _particle.Get()) {
        _particleObject = particle->Owner().Handle();
    }
}

void CharacterButtonView::SetParticle(bool isReachable, engine::Color interestColor) {
    // The caller does not wait: SetParticle may return before the glow has changed.
    SetParticleAsync(isReachable, interestColor).Forget();
}

tasks::Task<> CharacterButtonView::SetParticleAsync(bool isReachable, engine::Color interestColor) {
    // Holds the component across the wait, since the lambda and the lines after it use this.
    auto self = Self<CharacterButtonView>();
    auto known = [this] { return static_cast<bool>(_particleObject); };
    // With no particle system bound the handle stays empty, and the wait then ends only through
    // the destroy token.
    co_await tasks::WaitUntil(Services().Scheduler(), known, DestroyToken());
    if (engine::GameObject* object = _particleObject.Get()) {
        object->SetActive(isReachable);
    }
    if (engine::ParticleSystem* particle = _particle.Get()) {
        particle->SetColorOverLifetime(GetGradientFromInterestColor(interestColor));
    }
}

void CharacterButtonView::OnClickCharacterPanel() {
    _characterTypeSubject.OnNext(_type);
}

void CharacterButtonView::OnDisable() {
    // Enabling the button again does not relight the glow; that takes a new SetParticle call.
    if (engine::GameObject* object = _particleObject.Get()) {
        object->SetActive(false);
    }
}

void CharacterButtonView::OnDestroy() {
    _characterTypeSubject.OnCompleted();
}

void CharacterButtonView::Describe(engine::ComponentType<CharacterButtonView>& type) {
    type.Exposes<ICharacterButtonView>()
        .Field("type", &CharacterButtonView::_type)
        .Field("portrait", &CharacterButtonView::_portrait)
        .Field("image", &CharacterButtonView::_image)
        .Field("particle", &CharacterButtonView::_particle)
        .Handler<&CharacterButtonView::OnClickCharacterPanel>("OnClickCharacterPanel");
}

}  // namespace vt
