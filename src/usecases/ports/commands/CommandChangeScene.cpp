#include "usecases/ports/commands/CommandChangeScene.hpp"

namespace vt {

void CommandChangeScene::ChangeScene(SceneName scene, vt::Coordinate coordinate,
                                     Direction::Type directionType) {
    _sceneSubject.OnNext(scene);
    _coordinate = coordinate;
    _directionType = directionType;
}

}  // namespace vt
