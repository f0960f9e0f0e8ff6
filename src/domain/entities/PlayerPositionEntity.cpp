/*
 * Keeps what is announced apart from what is stored. Move only publishes a target, and the stored
 * point follows through SetActualPosition while not paused, whereas SetPosition stores and
 * publishes together. ChangeScene stores the arrival point but not the new room, so EnterRoom has
 * to follow it, and walk reports stay ignored until Resume.
 */
#include "domain/entities/PlayerPositionEntity.hpp"

#include <utility>

namespace vt {

PlayerPositionEntity::PlayerPositionEntity(Coordinate position, vt::GameField gameField,
                                           vt::Direction direction,
                                           InitialPositionData initialPositionData)
    : _position(position),
      _gameField(gameField),
      _direction(direction),
      _initialPositionData(std::move(initialPositionData)) {
    _quickMoveSubject.OnNext(_position);
    _gameFieldSubject.OnNext(_gameField);
    _directionSubject.OnNext(_direction);
}

vt::Direction PlayerPositionEntity::CalcDirection(Coordinate from, Coordinate to) {
    if (from == to) {
        return vt::Direction::Empty;
    }
    const auto sign = [](float v) { return v >= 0 ? 1 : -1; };
    // A step from (0, 0) to (-2, 0) gives (-1, 1), since the unmoved axis counts as positive.
    return vt::Direction(sign(to.X() - from.X()), sign(to.Y() - from.Y()));
}

void PlayerPositionEntity::Move(Coordinate position, float duration, vt::Direction direction) {
    _duration = duration;
    vt::Direction facing = direction;
    if (direction != vt::Direction::Empty) {
        // Sent before the walk target, so the facing is known when the walk is announced.
        _directionSubject.OnNext(facing);
    } else if (position != _position) {
        facing = CalcDirection(_position, position);
        _directionSubject.OnNext(facing);
    }
    _positionSubject.OnNext(position);
    // Stored after both publications: until here Direction() returns the previous facing. An Empty
    // request to the current point stores Empty without publishing it.
    _direction = facing;
}

void PlayerPositionEntity::SetActualPosition(Coordinate position) {
    if (_isPause) {
        return;
    }
    // Needs the previous point, so it runs before the point is overwritten. A repeated report of
    // the same point gives Empty.
    _direction = CalcDirection(_position, position);
    _position = position;
}

void PlayerPositionEntity::SetPosition(Coordinate position, vt::Direction direction) {
    _position = position;
    _quickMoveSubject.OnNext(_position);
    _direction = direction;
    _directionSubject.OnNext(_direction);
}

void PlayerPositionEntity::GetUp() {
    SetPosition(Coordinate::InitPosition, vt::Direction::Back);
}

void PlayerPositionEntity::ChangeScene(SceneName to) {
    // Still the room being left, because only EnterRoom or Transit records a new one; the pair of
    // rooms selects the arrival point.
    const SceneName from = _gameField.SceneName();
    _position = _initialPositionData.GetInitialCoordinate(from, to);
    _direction = _initialPositionData.GetInitialDirection(from, to);
    // The figure in the room being left may still report its walk; those
    // reports must not move the player away from the arrival point.
    _isPause = true;
    // Subscribers already read the arrival point and facing here, while GameField() still returns
    // the room being left.
    _gameFieldSubject.OnNext(vt::GameField(to));
    _gameFieldSubjectForJudge.OnNext(vt::GameField(to));
    _autoSaveSubject.OnNext(to);
}

void PlayerPositionEntity::EnterRoom(SceneName to) {
    _quickMoveSubject.OnNext(_position);
    _directionSubject.OnNext(_direction);
    _gameField = vt::GameField(to);
}

void PlayerPositionEntity::RecoverPosition() {
    SetPosition(_position, _direction);
}

void PlayerPositionEntity::Transit(SceneName to) {
    // `Common` is no room: leaving it (a load) or going to it (the title) is no
    // room entered for the judge.
    if (to != SceneName::Common && _gameField.SceneName() != SceneName::Common) {
        // Published before the room is stored, so the judge's subscribers still read the old room
        // from GameField(); those of the stream below read the new one.
        _gameFieldSubjectForJudge.OnNext(vt::GameField(to));
    }
    _gameField = vt::GameField(to);
    _gameFieldSubject.OnNext(_gameField);
}

void PlayerPositionEntity::Pause(PauseSignal) {
    _isPause = true;
}

void PlayerPositionEntity::Resume(ResumeSignal) {
    _isPause = false;
}

void PlayerPositionEntity::Reload(const IReloadable* instance) {
    const auto* other = SourceAs<PlayerPositionEntity>(instance);
    if (other == nullptr || other == this) {
        return;
    }
    _position = other->_position;
    _direction = other->_direction;
    // Comes after the point and facing are copied, so subscribers to the room change read the
    // loaded values. Neither value is published by itself, and the pause flag is not copied.
    Transit(other->_gameField.SceneName());
}

void PlayerPositionEntity::Dispose() {
    _positionSubject.OnCompleted();
    _quickMoveSubject.OnCompleted();
    _gameFieldSubject.OnCompleted();
    _gameFieldSubjectForJudge.OnCompleted();
    _autoSaveSubject.OnCompleted();
    _directionSubject.OnCompleted();
}

}  // namespace vt
