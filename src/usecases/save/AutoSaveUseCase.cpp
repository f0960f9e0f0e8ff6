/*
 * Passes the player position entity's auto-save announcements on to the save controller, except
 * while the base scene is `Event`. The subscription made in `Initialize` lasts until `Dispose`.
 */
#include "usecases/save/AutoSaveUseCase.hpp"

#include <utility>

#include "domain/Enumerations.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"

namespace vt {

AutoSaveUseCase::AutoSaveUseCase(std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                                 std::shared_ptr<SceneEntity> sceneEntity,
                                 std::shared_ptr<ISaveController> saveController)
    : _playerPositionEntity(std::move(playerPositionEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _saveController(std::move(saveController)) {}

// The handler holds its own shared pointers to both collaborators and never touches `this`, so it
// does not depend on this object's lifetime.
void AutoSaveUseCase::Initialize() {
    // The controller itself drops the request outside a playthrough.
    _playerPositionEntity->AutoSaveObservable()
        .Subscribe([scenes = _sceneEntity, controller = _saveController] {
            // Read at each announcement, so one subscription covers free play and events alike.
            if (scenes->BaseScene() != SceneName::Event) {
                controller->AutoSaveChangeScene();
            }
        })
        .AddTo(_disposable);
}

void AutoSaveUseCase::Dispose() {
    _disposable.Dispose();
}

}  // namespace vt
