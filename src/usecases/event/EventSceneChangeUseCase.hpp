#pragma once
// The scenario's "_scene" command: the player, and with the player the whole
// event stage, moves to another room in the middle of an event. The screen
// darkens, the room scene and the `Event` base scene are replaced (which
// rebuilds every event-stage rule, this one included, while the change goes
// on), the player is placed in the new room with the camera on them, the
// screen is revealed, and the waiting command is released.
//
// The command is released on every path, so no script waits for ever: a name
// that is no room releases it at once without a change; a change that fails
// or is cancelled part-way reveals the screen it darkened and then releases
// it; a change overtaken by a load (which ends the running event) stops at its
// next step, leaves the stage and the screen to the load, and releases it.
//
// A room published while the base scene is `Daily` belongs to the daily room
// change and is ignored here. The change runs detached and keeps this use case
// alive until it ends. Built with the `Event` base scene and rebuilt at every
// transit. Must be owned by a std::shared_ptr. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class EventEntity;
class PlayerPositionEntity;
class SaveDataEntity;
class SceneEntity;
class TransitEntity;
class ICommandChangeScene;
class ISceneTransitionPresenter;

class EventSceneChangeUseCase final : public di::IInitializable,
                                      public di::IDisposable,
                                      public std::enable_shared_from_this<EventSceneChangeUseCase> {
public:
    // The collaborators in the order the game binds them, then the running
    // event (whose end stops a change) and the frame loop the change waits on.
    EventSceneChangeUseCase(std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                            std::shared_ptr<SaveDataEntity> saveDataEntity,
                            std::shared_ptr<SceneEntity> sceneEntity,
                            std::shared_ptr<TransitEntity> transitEntity,
                            std::shared_ptr<ICommandChangeScene> commandChangeScene,
                            std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
                            std::shared_ptr<EventEntity> eventEntity,
                            tasks::FrameScheduler& scheduler);
    EventSceneChangeUseCase(const EventSceneChangeUseCase&) = delete;
    EventSceneChangeUseCase& operator=(const EventSceneChangeUseCase&) = delete;

    void Initialize() override;
    // Ends the subscriptions; a room change under way finishes on its own.
    void Dispose() override;

private:
    tasks::Task<> ChangeRoomAsync(SceneName room);
    tasks::Task<> ChangeRoomStepsAsync(SceneName room, bool& darkened);

    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<ICommandChangeScene> _commandChangeScene;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    std::shared_ptr<EventEntity> _eventEntity;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
