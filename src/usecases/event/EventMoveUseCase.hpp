#pragma once
// The people on the event stage. When a stage is drawn it shows exactly the
// characters whose room is the stage room, each at its stored position and
// facing; from then on it animates every walk, placement and turn the position
// entities publish, and carries out the scenario's "_position" command for the
// player (a walk through the player's entity) and for each character (a walk
// within the room, or a placement in a named room).
//
// It keeps the save record and the event snapshot in step with the stage, so a
// save made in the middle of the event restores it: the stage room, the
// player's position and facing (again when a walk or turn has finished), each
// character's scene, position and facing, and the camera position set by the
// first placement of the player.
//
// Bringing a character into the stage room ends a forced room for good or for
// the day; a forced room that ends with the event stays in force.
//
// Walks, placements and turns run detached, each recording what it reached
// when it ends (the last to end wins), and each keeps this use case alive until
// then, also when the stage is unloaded meanwhile. A walk that fails records
// nothing. Built with the `Event` base scene and rebuilt at every transit, so
// a room change draws the new room. Must be owned by a std::shared_ptr. Main
// thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class CharacterPositionEntity;
class PlayerPositionEntity;
class SaveDataEntity;
class SceneEntity;
class ICommandChangePosition;
class IEventPositionPresenter;
class IFieldCameraPresenter;

class EventMoveUseCase final : public di::IInitializable,
                               public di::IDisposable,
                               public std::enable_shared_from_this<EventMoveUseCase> {
public:
    // The collaborators in the order the game binds them (the characters in
    // the order `Daikoku` to `Jurojin`).
    EventMoveUseCase(
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
        std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
        std::shared_ptr<SaveDataEntity> saveDataEntity,
        std::shared_ptr<const SceneEntity> sceneEntity,
        std::shared_ptr<const ICommandChangePosition> commandChangePosition,
        std::shared_ptr<IEventPositionPresenter> eventPositionPresenter,
        std::shared_ptr<IFieldCameraPresenter> fieldCameraPresenter);
    EventMoveUseCase(const EventMoveUseCase&) = delete;
    EventMoveUseCase& operator=(const EventMoveUseCase&) = delete;

    void Initialize() override;
    // Ends the subscriptions; walks already running finish on their own.
    void Dispose() override;

    // A facing as the records store it: its name, `Empty` for one without.
    static Direction::Type TypeOf(Direction direction);

private:
    void DrawCharacter(CharacterEnum character, const CharacterPositionEntity& entity);
    void WatchCharacter(CharacterEnum character,
                        const std::shared_ptr<CharacterPositionEntity>& entity);
    void Detach(tasks::Task<> flow, std::string what);
    tasks::Task<> WalkPlayerAsync(Coordinate target, float duration);
    tasks::Task<> PlacePlayerAsync(Coordinate position);
    tasks::Task<> TurnPlayerAsync(Direction direction);
    tasks::Task<> MoveFigureAsync(CharacterEnum character, Coordinate position, float duration);
    tasks::Task<> PositionCharacterAsync(CharacterEnum character,
                                         std::shared_ptr<CharacterPositionEntity> entity,
                                         Coordinate coordinate);

    // In the order the container gives them.
    std::vector<std::pair<CharacterEnum, std::shared_ptr<CharacterPositionEntity>>> _characters;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<const SceneEntity> _sceneEntity;
    std::shared_ptr<const ICommandChangePosition> _commandChangePosition;
    std::shared_ptr<IEventPositionPresenter> _eventPositionPresenter;
    std::shared_ptr<IFieldCameraPresenter> _fieldCameraPresenter;

    // The stage room, read once when the stage is drawn.
    SceneName _stageRoom = SceneName::Common;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
