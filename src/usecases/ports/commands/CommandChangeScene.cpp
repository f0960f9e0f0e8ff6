#include "usecases/ports/commands/CommandChangeScene.hpp"

namespace vt {

void CommandChangeScene::ChangeScene(SceneName scene, vt::Coordinate coordinate,
                                     Direction::Type directionType) {
    // A completion left over from a change nobody waited for (one overtaken by
    // a load) must not end this command's wait before its own change is done.
    _isInputTrigCustom = false;
    _sceneSubject.OnNext(scene);
    _coordinate = coordinate;
    _directionType = directionType;
}

}  // namespace vt
