#pragma once
// The animations of the figures on the event stage: one-shot and lasting ones.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICharacterAnimationPresenter {
public:
    virtual ~ICharacterAnimationPresenter() = default;
    // Plays a one-shot animation of the figure.
    virtual tasks::Task<> TrigAnimationAsync(CharacterEnum character, AnimationType animation,
                                             float duration) = 0;
    // Turns a lasting animation of the figure on or off.
    virtual tasks::Task<> ChangeAnimationAsync(CharacterEnum character, AnimationType animation,
                                               float duration, bool isOn) = 0;
};

}  // namespace vt
