/*
 * Turns each game field the player's position entity publishes into one detached run of
 * `ChangeRoomAsync`, which carries the room change from the pause to the fade. The runs share the
 * scene entity, whose base scene decides whether a run goes on after its first wait. `Dispose`
 * only stops new runs from starting; one already under way continues to its end.
 */
#include "usecases/daily/SceneChangeUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/GameField.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt {

SceneChangeUseCase::SceneChangeUseCase(
    std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SceneEntity> sceneEntity, std::shared_ptr<TransitEntity> transitEntity,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _transitEntity(std::move(transitEntity)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _scheduler(scheduler) {
    if (!_signalBus || !_playerPositionEntity || !_sceneEntity || !_transitEntity ||
        !_sceneTransitionPresenter) {
        throw std::invalid_argument("SceneChangeUseCase needs every collaborator");
    }
}

void SceneChangeUseCase::Initialize() {
    // Needs an instance already owned by a `shared_ptr`; otherwise the weak pointer is empty and
    // announced rooms are ignored.
    const std::weak_ptr<SceneChangeUseCase> weak = weak_from_this();
    _playerPositionEntity->GameFieldObservable()
        .Subscribe([weak](const GameField& field) {
            // Each announced room gets its own sequence; the transit entity
            // runs their loads one after the other.
            if (const auto self = weak.lock()) {
                self->ChangeRoomAsync(field.SceneName()).Forget();
            }
        })
        .AddTo(_disposables);
}

void SceneChangeUseCase::Dispose() {
    _disposables.Dispose();
}

tasks::Task<> SceneChangeUseCase::ChangeRoomAsync(SceneName room) {
    // The caller forgets the task, so this reference in the coroutine frame keeps the members
    // alive across the waits.
    const auto self = shared_from_this();
    _signalBus->Fire<PauseSignal>();
    co_await tasks::Delay(_scheduler, ChangeDelay);
    // Read after the delay, not before it, so an event that began during the wait counts too.
    if (_sceneEntity->BaseScene() == SceneName::Event) {
        co_return;
    }
    co_await tasks::EndOfFrame(_scheduler);
    try {
        // The base scene is asked for again because another frame end has passed since the check.
        co_await _transitEntity->TransitModeAsync(room, _sceneEntity->BaseScene());
    } catch (const std::exception& error) {
        log::Error("Loading {} failed: {}", EnumName(room), error.what());
    }
    _signalBus->Fire<ResumeSignal>();
    _playerPositionEntity->EnterRoom(room);
    // Lets the frame in which the player was placed end before the fade starts to reveal the room.
    co_await tasks::EndOfFrame(_scheduler);
    try {
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    } catch (const std::exception& error) {
        // Only a warning: play has resumed and the player is in the room by now, so nothing needs
        // undoing.
        log::Warning("The fade into {} failed: {}", EnumName(room), error.what());
    }
}

}  // namespace vt
