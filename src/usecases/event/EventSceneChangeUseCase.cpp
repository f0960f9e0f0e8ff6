/*
 * Carries out a room change in two stages joined by the player's position: a requested scene name
 * is checked and handed to Transit, and a room announced by that entity starts the change itself.
 * ChangeRoomStepsAsync does the visible work in order, while ChangeRoomAsync wraps it to handle
 * failure and release the command. The two share the darkened flag, and both watch the running
 * event's token. Initialize must run first, on an object already held by a shared_ptr.
 */
#include "usecases/event/EventSceneChangeUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameField.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/Cancellation.hpp"
#include "usecases/RunLoggedAsync.hpp"
#include "usecases/ports/commands/ICommandChangeScene.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt {

EventSceneChangeUseCase::EventSceneChangeUseCase(
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
    std::shared_ptr<TransitEntity> transitEntity,
    std::shared_ptr<ICommandChangeScene> commandChangeScene,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    std::shared_ptr<EventEntity> eventEntity, tasks::FrameScheduler& scheduler)
    : _playerPositionEntity(std::move(playerPositionEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _transitEntity(std::move(transitEntity)),
      _commandChangeScene(std::move(commandChangeScene)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _eventEntity(std::move(eventEntity)),
      _scheduler(scheduler) {
    if (!_playerPositionEntity || !_saveDataEntity || !_sceneEntity || !_transitEntity ||
        !_commandChangeScene || !_sceneTransitionPresenter || !_eventEntity) {
        throw std::invalid_argument("EventSceneChangeUseCase needs every collaborator");
    }
}

void EventSceneChangeUseCase::Initialize() {
    _commandChangeScene->ChangeSceneNameObservable()
        .Subscribe([this](SceneName scene) {
            // Without this check, a name that is no room would reach Transit. The early return has
            // to release the command itself, as no change follows that would do it.
            if (!GameField::IsRoom(scene)) {
                log::Warning(
                    "The scenario asked to move the event to {}, which is no room; "
                    "the event goes on where it is",
                    EnumName(scene));
                _commandChangeScene->SetIsInputTrigCustom(true);
                return;
            }
            _playerPositionEntity->Transit(scene);
        })
        .AddTo(_disposables);

    // The weak pointer keeps the subscription from owning the use case, and the lock gives the
    // detached change a share of its own. That share matters because the change replaces the rules
    // of the stage, this object among them, while it is still running. If no shared_ptr owned the
    // object, the lock would fail and rooms would be ignored.
    const std::weak_ptr<EventSceneChangeUseCase> weak = weak_from_this();
    _playerPositionEntity->GameFieldObservable()
        .Subscribe([weak](const GameField& room) {
            const auto self = weak.lock();
            // A daily room change belongs to the daily rules.
            if (!self || self->_sceneEntity->BaseScene() != SceneName::Event) {
                return;
            }
            RunLoggedAsync(self, self->ChangeRoomAsync(room.SceneName()),
                           "The event's move to " + std::string(EnumName(room.SceneName())))
                .Forget();
        })
        .AddTo(_disposables);
}

void EventSceneChangeUseCase::Dispose() {
    _disposables.Dispose();
}

tasks::Task<> EventSceneChangeUseCase::ChangeRoomAsync(SceneName room) {
    const tasks::CancellationToken eventToken = _eventEntity->CancellationDisposable().Token();
    bool darkened = false;
    // C++ forbids co_await inside a catch handler, so the exception is stored here and the reveal
    // is awaited after the handler has ended.
    std::exception_ptr failure;
    try {
        tasks::Task<> steps = ChangeRoomStepsAsync(room, darkened);
        co_await steps;
    } catch (...) {
        failure = std::current_exception();
    }
    // A load that ended the event owns the screen now; otherwise a change that
    // broke off reveals what it darkened, so the player is not left in black.
    if (failure && darkened && !eventToken.IsCancellationRequested()) {
        try {
            tasks::Task<> reveal = _sceneTransitionPresenter->TransitionAsync(Fade::Out);
            co_await reveal;
        } catch (const std::exception& error) {
            log::Warning("The screen could not be revealed after the failed move to {}: {}",
                         EnumName(room), error.what());
        }
    }
    // The "_scene" command waits for this on every path.
    _commandChangeScene->SetIsInputTrigCustom(true);
    // Rethrown only after the release, so the failure reaches RunLoggedAsync without holding up
    // the script.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The flag is a reference into ChangeRoomAsync's coroutine frame, valid because that coroutine
// awaits this one to its end.
tasks::Task<> EventSceneChangeUseCase::ChangeRoomStepsAsync(SceneName room, bool& darkened) {
    // A load ends the running event; from then on the stage is the load's.
    const tasks::CancellationToken eventToken = _eventEntity->CancellationDisposable().Token();
    co_await tasks::EndOfFrame(_scheduler);
    // Cancellation is asked again after each wait before the reveal, and it returns instead of
    // throwing. The caller then sees no failure, so even with darkened set it leaves the screen
    // alone and only releases the command.
    if (eventToken.IsCancellationRequested()) {
        co_return;
    }
    // Set before the fade begins, so a fade that throws halfway is revealed too.
    darkened = true;
    tasks::Task<> darken = _sceneTransitionPresenter->TransitionAsync(Fade::In);
    co_await darken;
    if (eventToken.IsCancellationRequested()) {
        co_return;
    }

    _sceneEntity->ChangeFieldScene(room);
    // Replaces the stage's rules; this flow goes on with its own references.
    tasks::Task<> transit = _transitEntity->TransitModeAsync(room, SceneName::Event);
    co_await transit;
    if (eventToken.IsCancellationRequested()) {
        co_return;
    }

    // Read only now: the command stores them after it published the room.
    const Coordinate coordinate = _commandChangeScene->Coordinate();
    // The player and the saved camera position take the same coordinate, while the screen is still
    // dark.
    _playerPositionEntity->SetPosition(coordinate, Direction(_commandChangeScene->DirectionType()));
    _saveDataEntity->EventSaveData.CameraPosition = coordinate.ToVector2();

    co_await tasks::EndOfFrame(_scheduler);
    if (eventToken.IsCancellationRequested()) {
        co_return;
    }
    tasks::Task<> reveal = _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    co_await reveal;
    // Cleared only once the reveal has finished: if it throws, the flag is still true and
    // ChangeRoomAsync tries the reveal once more.
    darkened = false;
}

}  // namespace vt
