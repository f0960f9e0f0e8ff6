#pragma once
// The holder of the scenario command "_target", which glides the room camera to
// a person and waits for the glide; a load also puts the camera back through it.

#include "domain/Enumerations.hpp"
#include "engine/Math.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    // The room camera glides to that person.
    virtual rx::Observable<CharacterEnum> TargetCharacterObservable() const = 0;
    // Place the room camera at a saved position.
    virtual rx::Observable<engine::Vector2> CameraPositionObservable() const = 0;
    // The glide time in seconds (default 1; 0.01 when skipping).
    virtual float MovingCameraTime() const = 0;
    // Publishes the position on `CameraPositionObservable`.
    virtual void MoveCamera(engine::Vector2 position) = 0;
};

}  // namespace vt
