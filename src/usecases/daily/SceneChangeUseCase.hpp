#pragma once
// Loads and shows the room the player's position entity announces: play
// pauses, a short wait lets an event that ignites on entering the room take
// over, then the room and the daily base scene are loaded, play resumes, the
// player is put at the arrival point and the screen fades back in. Whoever
// started the change darkened the screen first (a door fades in before it
// announces the room).
//
// While a story event plays (base scene `Event`) only the pause is fired: the
// event rules load its rooms, and the event resumes play when it ends. A
// transit that fails is logged and play still resumes with the screen shown,
// so the game is never left dark and frozen.
//
// Bound by the `Common` scene and lives for the whole run. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class PlayerPositionEntity;
class SceneEntity;
class TransitEntity;
class ISceneTransitionPresenter;

class SceneChangeUseCase final : public di::IInitializable,
                                 public di::IDisposable,
                                 public std::enable_shared_from_this<SceneChangeUseCase> {
public:
    // Between the pause and the transit.
    static constexpr tasks::Duration ChangeDelay = std::chrono::milliseconds(100);

    // The collaborators in the order the game binds them, then the frame loop
    // the waits run on (it must outlive every room change).
    SceneChangeUseCase(std::shared_ptr<di::SignalBus> signalBus,
                       std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                       std::shared_ptr<SceneEntity> sceneEntity,
                       std::shared_ptr<TransitEntity> transitEntity,
                       std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
                       tasks::FrameScheduler& scheduler);
    SceneChangeUseCase(const SceneChangeUseCase&) = delete;
    SceneChangeUseCase& operator=(const SceneChangeUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    tasks::Task<> ChangeRoomAsync(SceneName room);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
