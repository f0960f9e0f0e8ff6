#pragma once
// The holder of the scenario command "_animation", which switches a lasting
// animation of a figure on or off, or plays a one-shot one. The command stores
// the duration (and, for the lasting kind, on or off), then publishes the
// animation on the person's stream; it waits for the duration.

#include <map>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandChangeAnimation {
public:
    virtual ~ICommandChangeAnimation() = default;
    // One stream per `CharacterEnum` member: a lasting animation of that person
    // turned on or off (`IsOn`).
    virtual const std::map<CharacterEnum, rx::Observable<AnimationType>>& ChangeAnimationSubjects()
        const = 0;
    // One stream per member: a one-shot animation of that person.
    virtual const std::map<CharacterEnum, rx::Observable<AnimationType>>& TriggerAnimationSubjects()
        const = 0;
    // The animation time in seconds (0 when skipping).
    virtual float Duration() const = 0;
    // On or off, for the lasting kind.
    virtual bool IsOn() const = 0;
};

}  // namespace vt
