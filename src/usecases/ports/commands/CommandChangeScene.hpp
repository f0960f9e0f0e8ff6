#pragma once
// The one holder of "_scene", shared for the whole run by the scenario command
// and the event room-change rules.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangeScene.hpp"

namespace vt {

class CommandChangeScene : public ICommandChangeScene {
public:
    rx::Observable<SceneName> ChangeSceneNameObservable() const override {
        return _sceneSubject.AsObservable();
    }
    vt::Coordinate Coordinate() const override { return _coordinate; }
    Direction::Type DirectionType() const override { return _directionType; }
    bool IsInputTrigCustom() const override { return _isInputTrigCustom; }
    void SetIsInputTrigCustom(bool value) override { _isInputTrigCustom = value; }

    // The command: clears the completion flag, publishes the room, then stores
    // where and how the player stands in it (see the port).
    void ChangeScene(SceneName scene, vt::Coordinate coordinate, Direction::Type directionType);

private:
    rx::Subject<SceneName> _sceneSubject;
    vt::Coordinate _coordinate;
    Direction::Type _directionType = Direction::Type::Empty;
    bool _isInputTrigCustom = false;
};

}  // namespace vt
