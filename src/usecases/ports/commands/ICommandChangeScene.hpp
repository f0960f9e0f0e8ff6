#pragma once
// The holder of the scenario command "_scene", which moves the event stage and
// the player to another room and waits until the room change has finished.
//
// Unlike every other command it publishes first: the room is published before
// the player's position and facing are stored, and the reaction reads them
// only after the new room has loaded. The rules set `IsInputTrigCustom` when
// the change has finished; the command waits for it, clears it and lets the
// script go on.

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandChangeScene {
public:
    virtual ~ICommandChangeScene() = default;
    // Move the stage and the player to that room.
    virtual rx::Observable<SceneName> ChangeSceneNameObservable() const = 0;
    // The player's position in the new room.
    virtual vt::Coordinate Coordinate() const = 0;
    // The player's facing in the new room.
    virtual Direction::Type DirectionType() const = 0;
    // The completion flag: true once the room change has finished.
    virtual bool IsInputTrigCustom() const = 0;
    virtual void SetIsInputTrigCustom(bool value) = 0;
};

}  // namespace vt
