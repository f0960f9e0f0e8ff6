/*
 * Publishes camera requests on two separate streams, positions and persons.
 */
#include "usecases/ports/commands/CommandTarget.hpp"

namespace vt {

void CommandTarget::MoveCamera(engine::Vector2 position) {
    _cameraPositionSubject.OnNext(position);
}

void CommandTarget::SetTarget(CharacterEnum character, float movingCameraTime) {
    _movingCameraTime = movingCameraTime;
    // Goes last, so that a subscriber reading `MovingCameraTime` gets this glide's value.
    _targetSubject.OnNext(character);
}

}  // namespace vt
