#pragma once
// One character's button, in the character list and on the title's character
// screen.

#include "domain/Enumerations.hpp"
#include "engine/Math.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICharacterButtonView {
public:
    virtual ~ICharacterButtonView() = default;
    // The button's character, on each tap.
    virtual rx::Observable<CharacterEnum> CharacterTypeObservable() const = 0;
    virtual CharacterEnum GetCharacter() const = 0;
    // Shows or hides the button's glow and tints it.
    virtual void SetParticle(bool isReachable, engine::Color interestColor) = 0;
};

}  // namespace vt
