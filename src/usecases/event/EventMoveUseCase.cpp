/*
 * Turns position, room and facing changes of the player and the characters into movement on the
 * event stage, and mirrors the results into the save data. Position commands are not drawn
 * directly: they go to the position entities, and what those publish comes back through the
 * subscriptions made in `Initialize` and drives the presenter. Animated steps run as detached
 * coroutines that write the save only after the presenter has finished, while room changes and
 * character facings are recorded at once. The object must already be owned by a std::shared_ptr
 * when `Initialize` runs, because the handlers and detached flows obtain their owner from it.
 */
#include "usecases/event/EventMoveUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/GameField.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/RunLoggedAsync.hpp"
#include "usecases/ports/commands/ICommandChangePosition.hpp"
#include "usecases/ports/presenters/IEventPositionPresenter.hpp"
#include "usecases/ports/presenters/IFieldCameraPresenter.hpp"

namespace vt {

EventMoveUseCase::EventMoveUseCase(
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<const SceneEntity> sceneEntity,
    std::shared_ptr<const ICommandChangePosition> commandChangePosition,
    std::shared_ptr<IEventPositionPresenter> eventPositionPresenter,
    std::shared_ptr<IFieldCameraPresenter> fieldCameraPresenter)
    : _playerPositionEntity(std::move(playerPositionEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _commandChangePosition(std::move(commandChangePosition)),
      _eventPositionPresenter(std::move(eventPositionPresenter)),
      _fieldCameraPresenter(std::move(fieldCameraPresenter)) {
    if (!_playerPositionEntity || !_saveDataEntity || !_sceneEntity || !_commandChangePosition ||
        !_eventPositionPresenter || !_fieldCameraPresenter) {
        throw std::invalid_argument("EventMoveUseCase needs every collaborator");
    }
    // An empty list is accepted and leaves only the player handled; a null entry is rejected here
    // because the later loops dereference every entity without a check.
    for (const auto& entity : characterPositions) {
        if (!entity) {
            throw std::invalid_argument("EventMoveUseCase needs every character's position");
        }
        _characters.emplace_back(entity->CharacterType(), entity);
    }
}

Direction::Type EventMoveUseCase::TypeOf(Direction direction) {
    // A facing between the named ones is recorded as no facing.
    return direction.FindType().value_or(Direction::Type::Empty);
}

void EventMoveUseCase::Initialize() {
    // Read once and kept for the lifetime of the subscriptions. It has to be set before the
    // characters are drawn below, since a figure's visibility is decided by comparing its room
    // with this one.
    _stageRoom = _sceneEntity->FieldScene();
    _saveDataEntity->GameFieldEnum = _stageRoom;

    // Handlers that start a coroutine hold the owner weakly, so a subscription does not keep this
    // object alive; once the owner is gone, `lock` yields null and the item is dropped.
    const std::weak_ptr<EventMoveUseCase> weak = weak_from_this();
    _playerPositionEntity->PositionObservable()
        .Subscribe([weak](const Coordinate& target) {
            if (const auto self = weak.lock()) {
                // The duration is not part of the published item, so it is read from the entity at
                // delivery and passed by value; a later move cannot alter a walk already started.
                const float duration = self->_playerPositionEntity->Duration();
                self->Detach(self->WalkPlayerAsync(target, duration), "The player's walk");
            }
        })
        .AddTo(_disposables);
    _playerPositionEntity->QuickMoveObservable()
        .Subscribe([weak](const Coordinate& position) {
            if (const auto self = weak.lock()) {
                self->Detach(self->PlacePlayerAsync(position), "The player's placement");
            }
        })
        .AddTo(_disposables);
    _playerPositionEntity->DirectionObservable()
        .Subscribe([weak](const Direction& direction) {
            if (const auto self = weak.lock()) {
                self->Detach(self->TurnPlayerAsync(direction), "The player's turn");
            }
        })
        .AddTo(_disposables);

    // Each figure first gets the entity's present state, then follows its changes. The drawing
    // step itself writes nothing to the save.
    for (const auto& [character, entity] : _characters) {
        DrawCharacter(character, *entity);
        WatchCharacter(character, entity);
    }

    _commandChangePosition->ChangePositionObservable()
        .Subscribe([this](const Coordinate& coordinate) {
            // The command's room is for characters only. The walk and the turn
            // that `Move` publishes record the two fields again when they end.
            const Direction::Type type = _commandChangePosition->DirectionType();
            _playerPositionEntity->Move(coordinate, _commandChangePosition->Duration(),
                                        Direction(type));
            _saveDataEntity->Coordinate = coordinate.ToVector2();
            _saveDataEntity->Direction = type;
        })
        .AddTo(_disposables);

    for (const auto& [character, entity] : _characters) {
        // A character for which the command offers no subject is skipped: it takes no position
        // commands but is still drawn and watched above.
        const auto subject = _commandChangePosition->ChangePositionSubjects().find(character);
        if (subject == _commandChangePosition->ChangePositionSubjects().end()) {
            continue;
        }
        // The init captures copy the pair's parts, so the handler owns its own reference to the
        // entity instead of relying on the loop's bindings.
        subject->second
            .Subscribe([weak, character = character, entity = entity](const Coordinate& point) {
                if (const auto self = weak.lock()) {
                    self->Detach(self->PositionCharacterAsync(character, entity, point),
                                 "The position command of " + std::string(EnumName(character)));
                }
            })
            .AddTo(_disposables);
    }
}

void EventMoveUseCase::Dispose() {
    // Stops new reactions only. Flows already detached were given a shared owner and may still
    // write to the save afterwards.
    _disposables.Dispose();
}

void EventMoveUseCase::DrawCharacter(CharacterEnum character,
                                     const CharacterPositionEntity& entity) {
    _eventPositionPresenter->Transit(character, entity.GameField().SceneName() == _stageRoom);
    // Placed at once: the figure jumps to where the character stands.
    Detach(_eventPositionPresenter->MoveAsync(character, entity.Position(), 0.0f),
           "The placement of " + std::string(EnumName(character)));
    _eventPositionPresenter->ChangeDirection(character, entity.Direction());
}

void EventMoveUseCase::WatchCharacter(CharacterEnum character,
                                      const std::shared_ptr<CharacterPositionEntity>& entity) {
    const std::weak_ptr<EventMoveUseCase> weak = weak_from_this();
    // This handler is subscribed to the entity's own stream, so a strong capture could make the
    // entity keep itself alive through its subscriber.
    const std::weak_ptr<CharacterPositionEntity> weakEntity = entity;
    entity->PositionObservable()
        .Subscribe([weak, weakEntity, character](const Coordinate& position) {
            const auto self = weak.lock();
            const auto mover = weakEntity.lock();
            if (!self || !mover) {
                return;
            }
            self->Detach(self->MoveFigureAsync(character, position, mover->Duration()),
                         "The walk of " + std::string(EnumName(character)));
        })
        .AddTo(_disposables);
    // Unlike the position handler, this one and the next do their work synchronously and capture a
    // raw `this`, so they must be disposed before the object goes away.
    entity->GameFieldObservable()
        .Subscribe([this, character](const GameField& room) {
            // The room shown: the forced one while a forced room is in force.
            _eventPositionPresenter->Transit(character, room.SceneName() == _stageRoom);
            _saveDataEntity->EventSaveData.CharacterScenes[character] = room.SceneName();
        })
        .AddTo(_disposables);
    entity->DirectionObservable()
        .Subscribe([this, character](const Direction& direction) {
            _eventPositionPresenter->ChangeDirection(character, direction);
            _saveDataEntity->EventSaveData.CharacterDirections[character] = TypeOf(direction);
        })
        .AddTo(_disposables);
}

void EventMoveUseCase::Detach(tasks::Task<> flow, std::string what) {
    // The member coroutines use `this` after they resume, so the shared owner is handed over with
    // the flow; `what` names the flow for the log.
    RunLoggedAsync(shared_from_this(), std::move(flow), std::move(what)).Forget();
}

// The coroutines here take their arguments by value: a reference to the published item could
// dangle after the first suspension. If the walk throws, the save line is not reached.
tasks::Task<> EventMoveUseCase::WalkPlayerAsync(Coordinate target, float duration) {
    tasks::Task<> walk = _eventPositionPresenter->MovePlayerAsync(target, duration);
    co_await walk;
    _saveDataEntity->Coordinate = target.ToVector2();
}

tasks::Task<> EventMoveUseCase::PlacePlayerAsync(Coordinate position) {
    _eventPositionPresenter->TeleportPlayer(position);
    // The camera jumps to the player; where it ends up is not needed here.
    tasks::Task<engine::Vector2> camera =
        _fieldCameraPresenter->ChangeTargetAsync(CharacterEnum::Player, 0.0f);
    co_await camera;
    _saveDataEntity->Coordinate = position.ToVector2();
    EventSaveData& snapshot = _saveDataEntity->EventSaveData;
    // Only fills a gap: a camera position already in the snapshot is kept, even though the camera
    // has just jumped to the player.
    if (!snapshot.HasCameraPosition()) {
        snapshot.CameraPosition = position.ToVector2();
    }
}

tasks::Task<> EventMoveUseCase::TurnPlayerAsync(Direction direction) {
    tasks::Task<> turn = _eventPositionPresenter->ChangePlayerDirectionAsync(direction);
    co_await turn;
    _saveDataEntity->Direction = TypeOf(direction);
}

tasks::Task<> EventMoveUseCase::MoveFigureAsync(CharacterEnum character, Coordinate position,
                                                float duration) {
    tasks::Task<> move = _eventPositionPresenter->MoveAsync(character, position, duration);
    co_await move;
    _saveDataEntity->EventSaveData.CharacterPositions[character] = position.ToVector2();
}

tasks::Task<> EventMoveUseCase::PositionCharacterAsync(
    CharacterEnum character, std::shared_ptr<CharacterPositionEntity> entity,
    Coordinate coordinate) {
    // All command fields are copied before the first suspension, because the command object is
    // shared and may carry the next command's values by the time this flow resumes.
    const SceneName to = _commandChangePosition->SceneName();
    const Direction::Type type = _commandChangePosition->DirectionType();
    const Direction direction(type);
    const float duration = _commandChangePosition->Duration();

    EventSaveData& snapshot = _saveDataEntity->EventSaveData;
    // The snapshot takes the destination before the move begins, so a save made midway holds the
    // end state. `Common` stands for the stage room: with `Common` the stage room is recorded,
    // with any other value that room itself.
    snapshot.CharacterScenes[character] = to == SceneName::Common ? _stageRoom : to;
    snapshot.CharacterPositions[character] = coordinate.ToVector2();
    snapshot.CharacterDirections[character] = type;

    if (to == SceneName::Common) {
        // A walk within the stage room; no facing keeps the current one.
        tasks::Task<> walk = entity->MoveAsync(coordinate, duration, direction);
        co_await walk;
        co_return;
    }
    // Brought into the stage room, a character is back on the ship for good;
    // a room forced until the event's end still holds.
    if (to == _stageRoom && entity->OverrideStatus() != OverrideSceneExpired::EndOfEvent) {
        entity->ExpiredOverrideField();
    }
    // The command's duration plays no part on this branch, and the last argument is true only when
    // the destination is the stage room.
    tasks::Task<> placement = entity->TransitAsync(to, coordinate, direction, to == _stageRoom);
    co_await placement;
}

}  // namespace vt
