#pragma once
// One character's portrait button in the character list. A tap publishes the
// button's character. Its glow (a particle effect) shows a character with an
// event within reach, tinted by the relationship rank; it goes off whenever
// the button is disabled. The portrait is loaded when the button is made; a
// glow asked for before that takes effect once the portrait is in place.

#include <string>

#include "adapters/presenters/character/ICharacterButtonView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/render/Gradient.hpp"
#include "rx/Subject.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class ParticleSystem;
}

namespace vt::ui {
class Image;
}

namespace vt {

class CharacterButtonView final : public engine::Component, public ICharacterButtonView {
public:
    rx::Observable<CharacterEnum> CharacterTypeObservable() const override {
        return _characterTypeSubject.AsObservable();
    }
    CharacterEnum GetCharacter() const override { return _type; }
    void SetParticle(bool isReachable, engine::Color interestColor) override;
    void OnClickCharacterPanel();
    // White at the start of a particle's life, the rank's colour from a tenth on.
    static engine::Gradient GetGradientFromInterestColor(engine::Color color);

    static void Describe(engine::ComponentType<CharacterButtonView>& type);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    tasks::Task<> SetParticleAsync(bool isReachable, engine::Color interestColor);

    CharacterEnum _type = CharacterEnum::Player;
    std::string _portrait;
    engine::ComponentHandle<ui::Image> _image;
    engine::ComponentHandle<engine::ParticleSystem> _particle;
    rx::Subject<CharacterEnum> _characterTypeSubject;
    engine::ObjectHandle _particleObject;
};

}  // namespace vt
