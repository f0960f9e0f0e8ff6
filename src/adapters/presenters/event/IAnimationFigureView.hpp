#pragma once
// The view port of an animated figure on the event stage (the player's or a
// character's): it starts a one-shot animation or switches a lasting one at
// once; a duration of 0 asks for the animation's end state at once.

#include "domain/Enumerations.hpp"

namespace vt {

class IAnimationFigureView {
public:
    virtual ~IAnimationFigureView() = default;
    // The figure's character (`Player` for the player's figure).
    virtual CharacterEnum Type() const = 0;
    virtual void ShotAnimation(AnimationType animationType, float duration) = 0;
    virtual void ChangeAnimation(AnimationType animation, float duration, bool isOn) = 0;
};

}  // namespace vt
