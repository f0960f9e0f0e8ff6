/*
 * Work here starts from subscriptions. Initialize connects the player entity's streams and the
 * position command to the presenter and the save data, then starts the one placement of the
 * characters. A walk request becomes a WalkAsync coroutine whose result flows back into the save
 * data and the player entity, while quick moves and turns are applied inside the callback. Two
 * cancellation sources keep separate times: one is cancelled by a pause and replaced on resume,
 * the other is cancelled once, by Dispose. The instance must be owned by a shared_ptr, since both
 * coroutines call shared_from_this.
 */
#include "usecases/daily/DailyMoveUseCase.hpp"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/commands/ICommandChangePosition.hpp"
#include "usecases/ports/presenters/IDailyPositionPresenter.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"

namespace vt {

namespace {

// How close a command's length must be to the quick move's to count as one.
constexpr float QuickMoveTolerance = 0.0001f;

}  // namespace

DailyMoveUseCase::DailyMoveUseCase(
    std::shared_ptr<di::SignalBus> signalBus,
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
    std::shared_ptr<TimeEntity> timeEntity, std::shared_ptr<WeatherEntity> weatherEntity,
    std::shared_ptr<const ICommandChangePosition> commandChangePosition,
    std::shared_ptr<IDailyPositionPresenter> dailyPositionPresenter,
    std::shared_ptr<IPositionRepository> positionRepository, tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _timeEntity(std::move(timeEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _commandChangePosition(std::move(commandChangePosition)),
      _dailyPositionPresenter(std::move(dailyPositionPresenter)),
      _positionRepository(std::move(positionRepository)),
      _scheduler(scheduler) {
    // The members are tested rather than the parameters, which are null by now because the
    // initializer list moved them.
    if (!_signalBus || !_playerPositionEntity || !_saveDataEntity || !_sceneEntity ||
        !_timeEntity || !_weatherEntity || !_commandChangePosition || !_dailyPositionPresenter ||
        !_positionRepository) {
        throw std::invalid_argument("DailyMoveUseCase needs every collaborator");
    }
    for (const auto& entity : characterPositions) {
        if (!entity) {
            throw std::invalid_argument("DailyMoveUseCase needs every character's position");
        }
        // The character type is read once and kept beside the entity, so PlaceCharacters goes
        // through the characters in the order given.
        _characters.emplace_back(entity->CharacterType(), entity);
    }
}

void DailyMoveUseCase::Initialize() {
    // The room is read once and handed on by value. The placement may run many frames later, and
    // it must still compare against the room this instance was set up for, even if the field scene
    // has changed by then.
    const SceneName room = _sceneEntity->FieldScene();
    _saveDataEntity->GameFieldEnum = room;

    // One cancel reaches each walk that took its token from the current source. A walk asked for
    // before the resume takes a token that is already cancelled.
    _signalBus
        ->Subscribe<PauseSignal>([this](const PauseSignal&) { _cancellationTokenSource.Cancel(); })
        .AddTo(_signalDisposables);
    _signalBus
        ->Subscribe<ResumeSignal>([this](const ResumeSignal&) {
            // A new source takes the place of the cancelled one, because WalkAsync asks this
            // member for its token each time it starts.
            _cancellationTokenSource = tasks::CancellationTokenSource();
        })
        .AddTo(_signalDisposables);

    // The walk callback holds the instance weakly and WalkAsync takes a shared hold only while it
    // runs. A shared pointer captured here would let the subscription keep its own subscriber
    // alive.
    const std::weak_ptr<DailyMoveUseCase> weak = weak_from_this();
    _playerPositionEntity->PositionObservable()
        .Subscribe([weak](const Coordinate& target) {
            // Each walk runs on its own; a new request does not wait.
            if (const auto self = weak.lock()) {
                self->WalkAsync(target).Forget();
            }
        })
        .AddTo(_disposables);

    // A quick move involves no walk, so the requested point itself is stored. A walk stores the
    // point the presenter says was reached.
    _playerPositionEntity->QuickMoveObservable()
        .Subscribe([this](const Coordinate& point) {
            _saveDataEntity->Coordinate = point.ToVector2();
            _dailyPositionPresenter->TeleportPlayer(point);
        })
        .AddTo(_disposables);

    _playerPositionEntity->DirectionObservable()
        .Subscribe([this](const Direction& direction) {
            // A repeated facing touches neither the save data nor the presenter. Since the current
            // direction starts as Empty, a first request for Empty is dropped here too.
            if (direction == _currentDirection) {
                return;
            }
            _currentDirection = direction;
            // A facing between the named ones is stored as no facing.
            _saveDataEntity->Direction = direction.FindType().value_or(Direction::Type::Empty);
            _dailyPositionPresenter->ChangePlayerDirection(direction);
        })
        .AddTo(_disposables);

    // The stream carries only the point. Facing and duration are read from the command object when
    // the point arrives, so they must already be set at that moment.
    _commandChangePosition->ChangePositionObservable()
        .Subscribe([this](const Coordinate& point) {
            const Direction direction(_commandChangePosition->DirectionType());
            const float duration = _commandChangePosition->Duration();
            _playerPositionEntity->Move(point, duration, direction);
            // Floats are compared with a tolerance. A duration of 0.1 differs by 0 and places the
            // player at once; 0.5 differs by 0.4, so only the Move above applies.
            if (std::fabs(duration - QuickMoveDuration) < QuickMoveTolerance) {
                _dailyPositionPresenter->TeleportPlayer(point);
                _dailyPositionPresenter->ChangePlayerDirection(direction);
            }
        })
        .AddTo(_disposables);

    // This comes last, so the player's streams are already connected while the schedule may still
    // be loading.
    PlaceCharactersAsync(room).Forget();
}

void DailyMoveUseCase::Dispose() {
    // Cancelling ends the wait in PlaceCharactersAsync, which then returns without placing anyone.
    _lifetime.Cancel();
    _signalDisposables.Dispose();
    _disposables.Dispose();
}

// The target is taken by value because the coroutine goes on after the stream's callback, and the
// reference it was given, have ended.
tasks::Task<> DailyMoveUseCase::WalkAsync(Coordinate target) {
    const auto self = shared_from_this();
    try {
        // The token is fetched as the walk starts, so a later pause cancels the source this walk
        // belongs to. Cancellation arrives as an exception and skips both writes below.
        const Coordinate reached = co_await _dailyPositionPresenter->MovePlayerAsync(
            target, _cancellationTokenSource.Token());
        _saveDataEntity->Coordinate = reached.ToVector2();
        _playerPositionEntity->SetActualPosition(reached);
    } catch (const tasks::OperationCanceledException&) {
        // A walk stopped by a pause keeps the last point stored.
    } catch (const std::exception& error) {
        log::Warning("The walk to ({}, {}) failed and stored nothing: {}", target.X(), target.Y(),
                     error.what());
    }
}

// The shared hold keeps the instance alive during the wait, which the readiness check needs
// because it captures a bare this.
tasks::Task<> DailyMoveUseCase::PlaceCharactersAsync(SceneName room) {
    const auto self = shared_from_this();
    try {
        co_await tasks::WaitUntil(
            _scheduler, [this] { return _positionRepository->IsReady(); }, _lifetime.Token());
    } catch (const tasks::OperationCanceledException&) {
        co_return;
    }
    PlaceCharacters(room);
}

void DailyMoveUseCase::PlaceCharacters(SceneName room) {
    for (const auto& [character, entity] : _characters) {
        try {
            // Only the schedule rows of month 0 are read, as the judge and the
            // room locks read them, so all three agree on where everyone is.
            // A forced room wins over the schedule.
            const SceneName scene = entity->OverrideStatus() != OverrideSceneExpired::Disabled
                                        ? entity->OverrideSceneName()
                                        : _positionRepository->FindCharactersScene(
                                              character, _weatherEntity->TodayWeather(),
                                              _timeEntity->TimeReactiveProperty().Value(), 0);
            // Characters in other rooms are reported as well, with false as the flag: if the room
            // is Corridor and the scene found is Deck, the call passes false and Deck.
            _dailyPositionPresenter->Transit(character, scene == room, scene);
        } catch (const std::exception& error) {
            // One character without a schedule row stays hidden; the others
            // are still placed.
            log::Warning("{} could not be placed: {}", EnumName(character), error.what());
            _dailyPositionPresenter->Transit(character, false, SceneName::Common);
        }
    }
}

}  // namespace vt
