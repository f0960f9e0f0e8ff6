#pragma once
// The one holder of "_target", shared for the whole run by the scenario command,
// the camera reaction and the load flow.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandTarget.hpp"

namespace vt {

class CommandTarget : public ICommandTarget {
public:
    rx::Observable<CharacterEnum> TargetCharacterObservable() const override {
        return _targetSubject.AsObservable();
    }
    rx::Observable<engine::Vector2> CameraPositionObservable() const override {
        return _cameraPositionSubject.AsObservable();
    }
    float MovingCameraTime() const override { return _movingCameraTime; }
    void MoveCamera(engine::Vector2 position) override;

    // The command: stores the glide time, then publishes the person.
    void SetTarget(CharacterEnum character, float movingCameraTime);

private:
    rx::Subject<CharacterEnum> _targetSubject;
    rx::Subject<engine::Vector2> _cameraPositionSubject;
    float _movingCameraTime = 1;
};

}  // namespace vt
