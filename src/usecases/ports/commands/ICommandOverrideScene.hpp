#pragma once
// The holder of the scenario command "OverrideScene", which forces a character
// into a room until an expiry. The command stores the room and the expiry,
// then publishes the character.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandOverrideScene {
public:
    virtual ~ICommandOverrideScene() = default;
    // Force that character into a room.
    virtual rx::Observable<CharacterEnum> OverrideSceneObservable() const = 0;
    // The room (default `Scenario`).
    virtual vt::SceneName OverrideScene() const = 0;
    // When the override ends (default `EndOfEvent`).
    virtual OverrideSceneExpired ExpiredLimit() const = 0;
};

}  // namespace vt
