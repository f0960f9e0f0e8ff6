/*
 * Hands each animation request to a TaskCalls log and returns the resulting task, so the caller's
 * wait is ended by the test and not by time passing. The duration is only an argument to check; no
 * timer starts here.
 */
#pragma once
// A recording fake of the figures' animations; the test finishes each one.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ICharacterAnimationPresenter.hpp"

namespace vt::fakes {

class FakeCharacterAnimationPresenter final : public ICharacterAnimationPresenter {
public:
    TaskCalls<void, CharacterEnum, AnimationType, float> TrigAnimationAsyncCalls;
    // The trailing bool is isOn, which the triggered animations above do not have.
    TaskCalls<void, CharacterEnum, AnimationType, float, bool> ChangeAnimationAsyncCalls;

    tasks::Task<> TrigAnimationAsync(CharacterEnum character, AnimationType animation,
                                     float duration) override {
        return TrigAnimationAsyncCalls.Invoke(character, animation, duration);
    }
    tasks::Task<> ChangeAnimationAsync(CharacterEnum character, AnimationType animation,
                                       float duration, bool isOn) override {
        return ChangeAnimationAsyncCalls.Invoke(character, animation, duration, isOn);
    }
};

}  // namespace vt::fakes
