#pragma once
// The people of the room in free play. When a room is entered it places each
// of the seven characters, in this room or nowhere, from the character's
// forced room or else from the designer schedule. It turns the player's walk
// requests into walks of the player figure and records in the save mirror
// where each walk ended, places and turns the player at once when asked, and
// applies the scenario's position command to the player while a chat text runs.
//
// A pause stops the walk under way (its token is cancelled); walks asked for
// after the resume get a fresh token. A walk that fails stores nothing. The
// characters are placed once per instance, after the schedule table is ready;
// the player's walks are handled from the start.
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <map>
#include <memory>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class CharacterPositionEntity;
class PlayerPositionEntity;
class SaveDataEntity;
class SceneEntity;
class TimeEntity;
class WeatherEntity;
class ICommandChangePosition;
class IDailyPositionPresenter;
class IPositionRepository;

class DailyMoveUseCase final : public di::IInitializable,
                               public di::IDisposable,
                               public std::enable_shared_from_this<DailyMoveUseCase> {
public:
    // The scenario position command's length when it places the player at once
    // (the shortest it asks for, and the length while a script is skipped).
    static constexpr float QuickMoveDuration = 0.1f;

    // The collaborators in the order the game binds them (the characters in
    // the order `Daikoku` to `Jurojin`), then the frame loop the set-up waits on.
    DailyMoveUseCase(
        std::shared_ptr<di::SignalBus> signalBus,
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
        std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
        std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
        std::shared_ptr<TimeEntity> timeEntity, std::shared_ptr<WeatherEntity> weatherEntity,
        std::shared_ptr<const ICommandChangePosition> commandChangePosition,
        std::shared_ptr<IDailyPositionPresenter> dailyPositionPresenter,
        std::shared_ptr<IPositionRepository> positionRepository, tasks::FrameScheduler& scheduler);
    DailyMoveUseCase(const DailyMoveUseCase&) = delete;
    DailyMoveUseCase& operator=(const DailyMoveUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    tasks::Task<> PlaceCharactersAsync(SceneName room);
    tasks::Task<> WalkAsync(Coordinate target);
    void PlaceCharacters(SceneName room);

    std::shared_ptr<di::SignalBus> _signalBus;
    // In the order the container gives them.
    std::vector<std::pair<CharacterEnum, std::shared_ptr<CharacterPositionEntity>>> _characters;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<const ICommandChangePosition> _commandChangePosition;
    std::shared_ptr<IDailyPositionPresenter> _dailyPositionPresenter;
    std::shared_ptr<IPositionRepository> _positionRepository;
    tasks::FrameScheduler& _scheduler;

    Direction _currentDirection = Direction::Empty;
    tasks::CancellationTokenSource _cancellationTokenSource;
    // Ends the wait for the schedule when the instance goes.
    tasks::CancellationTokenSource _lifetime;
    rx::CompositeDisposable _signalDisposables;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
