#include "domain/entities/CharacterPositionEntity.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

namespace {

// A move's duration comes from a scenario script. Not a number or negative
// waits for no time; anything beyond a day is cut to a day, which also keeps
// the conversion to whole microseconds in range.
tasks::Duration MoveDuration(float seconds) {
    constexpr double MaxSeconds = 24.0 * 60 * 60;
    if (!std::isfinite(seconds)) {
        log::Warning("A move of {} seconds does not wait", seconds);
        return tasks::Duration{0};
    }
    const double clamped = std::clamp(static_cast<double>(seconds), 0.0, MaxSeconds);
    return std::chrono::duration_cast<tasks::Duration>(std::chrono::duration<double>(clamped));
}

}  // namespace

std::shared_ptr<CharacterPositionEntity> CharacterPositionEntity::Create(
    CharacterEnum characterType, tasks::FrameScheduler& scheduler) {
    return std::make_shared<CharacterPositionEntity>(Key(), characterType, scheduler);
}

CharacterPositionEntity::CharacterPositionEntity(Key, CharacterEnum characterType,
                                                 tasks::FrameScheduler& scheduler)
    : _scheduler(&scheduler), _characterType(characterType) {}

tasks::Task<> CharacterPositionEntity::MoveAsync(Coordinate position, float duration,
                                                 vt::Direction direction,
                                                 tasks::CancellationToken token) {
    _duration = duration;
    if (direction != vt::Direction::Empty) {
        _direction = direction;
    }
    // Published also when unchanged: the figure turns to it at the move's start.
    _directionSubject.OnNext(_direction);
    _position = position;
    _positionSubject.OnNext(_position);
    if (_isPause) {
        co_return;
    }
    // Nothing of the entity is touched after the wait.
    co_await tasks::Delay(*_scheduler, MoveDuration(duration), std::move(token));
}

tasks::Task<> CharacterPositionEntity::TransitAsync(SceneName to, Coordinate coordinate,
                                                    vt::Direction direction, bool isAwait,
                                                    tasks::CancellationToken token) {
    // The publications after the wait need the entity, whoever else lets go of it.
    const std::shared_ptr<CharacterPositionEntity> self = shared_from_this();
    _duration = 0;
    _gameField = vt::GameField(to);
    const SceneName shown =
        _overrideStatus != OverrideSceneExpired::Disabled ? _overrideSceneName : to;
    _position = coordinate;
    _positionSubject.OnNext(_position);
    if (isAwait) {
        co_await tasks::Delay(*_scheduler, std::chrono::milliseconds(TransitDelayMilliseconds),
                              std::move(token));
    }
    _gameFieldSubject.OnNext(vt::GameField(shown));
    _direction = direction;
    _directionSubject.OnNext(_direction);
}

void CharacterPositionEntity::OverrideField(SceneName sceneName, OverrideSceneExpired status) {
    _overrideStatus = status;
    if (status == OverrideSceneExpired::Disabled) {
        _overrideSceneExpiredSubject.OnNext(status);
        return;
    }
    _overrideSceneName = sceneName;
    _gameField = vt::GameField(sceneName);
    _gameFieldSubject.OnNext(_gameField);
    _overrideSceneExpiredSubject.OnNext(status);
}

void CharacterPositionEntity::ExpiredOverrideField() {
    _overrideStatus = OverrideSceneExpired::Disabled;
    _overrideSceneExpiredSubject.OnNext(_overrideStatus);
}

void CharacterPositionEntity::Pause(PauseSignal) {
    _isPause = true;
}

void CharacterPositionEntity::Resume(ResumeSignal) {
    _isPause = false;
}

void CharacterPositionEntity::Reload(const IReloadable* instance) {
    const auto* other = SourceAs<CharacterPositionEntity>(instance);
    if (other == nullptr || other == this) {
        return;
    }
    _overrideStatus = other->_overrideStatus;
    _overrideSceneName = other->_overrideSceneName;
}

}  // namespace vt
