#pragma once
// Asks for the automatic save of slot 2 when the player goes through a door in
// free play. Room changes made by a story event are no door changes and are
// never saved here: slot 0 holds the save of the event's start.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class PlayerPositionEntity;
class SceneEntity;
class ISaveController;

class AutoSaveUseCase final : public di::IInitializable, public di::IDisposable {
public:
    AutoSaveUseCase(std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                    std::shared_ptr<SceneEntity> sceneEntity,
                    std::shared_ptr<ISaveController> saveController);
    AutoSaveUseCase(const AutoSaveUseCase&) = delete;
    AutoSaveUseCase& operator=(const AutoSaveUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<ISaveController> _saveController;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
