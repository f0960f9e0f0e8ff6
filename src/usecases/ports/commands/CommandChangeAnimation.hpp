#pragma once
// The one holder of "_animation", shared for the whole run by the scenario
// command and the event animation rules.

#include <map>

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangeAnimation.hpp"

namespace vt {

class CommandChangeAnimation : public ICommandChangeAnimation {
public:
    CommandChangeAnimation();
    CommandChangeAnimation(const CommandChangeAnimation&) = delete;
    CommandChangeAnimation& operator=(const CommandChangeAnimation&) = delete;

    const std::map<CharacterEnum, rx::Observable<AnimationType>>& ChangeAnimationSubjects()
        const override {
        return _changeObservables;
    }
    const std::map<CharacterEnum, rx::Observable<AnimationType>>& TriggerAnimationSubjects()
        const override {
        return _triggerObservables;
    }
    float Duration() const override { return _duration; }
    bool IsOn() const override { return _isOn; }

    // The command, lasting kind: stores the duration (0 when negative or not a
    // number) and on or off, then publishes on the person's change stream.
    void ChangeAnimation(CharacterEnum person, AnimationType animation, float duration, bool isOn);
    // The command, one-shot kind: stores the duration, then publishes on the
    // person's trigger stream; `IsOn` keeps its last value.
    void TriggerAnimation(CharacterEnum person, AnimationType animation, float duration);

private:
    void StoreDuration(float duration);

    std::map<CharacterEnum, rx::Subject<AnimationType>> _changeSubjects;
    std::map<CharacterEnum, rx::Subject<AnimationType>> _triggerSubjects;
    std::map<CharacterEnum, rx::Observable<AnimationType>> _changeObservables;
    std::map<CharacterEnum, rx::Observable<AnimationType>> _triggerObservables;
    float _duration = 0;
    bool _isOn = false;
};

}  // namespace vt
