#pragma once
// Where one character is: the room the rules placed the character in, the
// point and the facing, the move's duration, and the room a scenario pinned
// the character to (with when that pin ends). The figure views follow its
// streams; the event movement, the overrides and the loads change it.
//
// A pinned character is shown in the pinned room wherever the rules place it,
// until the pin expires. While the world is paused a move does not wait for
// its duration, so a scenario skipping ahead never waits on a figure.
//
// There are seven instances, one per character, for the whole run; each starts
// paused. No stream replays to a new subscriber. Main thread only; the waits
// run on the frame loop.

#include <memory>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/GameField.hpp"
#include "domain/IReloadable.hpp"
#include "domain/PauseSignals.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class CharacterPositionEntity final : public IPausable,
                                      public IReloadable,
                                      public std::enable_shared_from_this<CharacterPositionEntity> {
public:
    // The wait before a placed character is shown, when the caller asks for it.
    static constexpr int TransitDelayMilliseconds = 100;

    // At (0, 0) in no room (`Common`), facing Empty, not pinned. The scheduler
    // runs the moves' waits and must outlive the entity. Always shared: a move
    // keeps its entity alive until it ends, so no other way to make one exists.
    static std::shared_ptr<CharacterPositionEntity> Create(CharacterEnum characterType,
                                                           tasks::FrameScheduler& scheduler);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    // For Create only (the key cannot be made elsewhere).
    CharacterPositionEntity(Key, CharacterEnum characterType, tasks::FrameScheduler& scheduler);
    CharacterPositionEntity(const CharacterPositionEntity&) = delete;
    CharacterPositionEntity& operator=(const CharacterPositionEntity&) = delete;

    CharacterEnum CharacterType() const { return _characterType; }
    Coordinate Position() const { return _position; }
    // The room the character was placed in (a pinned character is shown elsewhere).
    vt::GameField GameField() const { return _gameField; }
    SceneName OverrideSceneName() const { return _overrideSceneName; }
    // When the pin ends; `Disabled` when there is none.
    OverrideSceneExpired OverrideStatus() const { return _overrideStatus; }
    vt::Direction Direction() const { return _direction; }
    // Seconds of the latest move.
    float Duration() const { return _duration; }

    rx::Observable<Coordinate> PositionObservable() const {
        return _positionSubject.AsObservable();
    }
    // The room the character is to be shown in.
    rx::Observable<vt::GameField> GameFieldObservable() const {
        return _gameFieldSubject.AsObservable();
    }
    // The pin's new status.
    rx::Observable<OverrideSceneExpired> OverrideSceneExpiredObservable() const {
        return _overrideSceneExpiredSubject.AsObservable();
    }
    rx::Observable<vt::Direction> DirectionObservable() const {
        return _directionSubject.AsObservable();
    }

    // Moves within the room: publishes the facing (the given one, or the
    // current one for Empty) and the point, then completes after `duration`
    // seconds, or at once while paused.
    tasks::Task<> MoveAsync(Coordinate position, float duration, vt::Direction direction,
                            tasks::CancellationToken token = {});
    // Places the character in a room: publishes the point, after 100
    // milliseconds when `isAwait`, then the room to show (the pinned one, if
    // any) and the facing.
    tasks::Task<> TransitAsync(SceneName to, Coordinate coordinate, vt::Direction direction,
                               bool isAwait, tasks::CancellationToken token = {});
    // Pins the character to `sceneName` until `status` expires and shows it
    // there; `Disabled` only announces that there is no pin.
    void OverrideField(SceneName sceneName, OverrideSceneExpired status);
    // Ends the pin; the character stays where it is shown until placed again.
    void ExpiredOverrideField();

    void Pause(PauseSignal signal) override;
    void Resume(ResumeSignal signal) override;
    // Copies only the other's pin (room and status); publishes nothing.
    void Reload(const IReloadable* instance) override;

private:
    tasks::FrameScheduler* _scheduler;
    CharacterEnum _characterType;
    rx::Subject<Coordinate> _positionSubject;
    Coordinate _position;
    rx::Subject<vt::GameField> _gameFieldSubject;
    vt::GameField _gameField{SceneName::Common};
    SceneName _overrideSceneName = SceneName::Common;
    rx::Subject<OverrideSceneExpired> _overrideSceneExpiredSubject;
    OverrideSceneExpired _overrideStatus = OverrideSceneExpired::Disabled;
    rx::Subject<vt::Direction> _directionSubject;
    vt::Direction _direction = vt::Direction::Empty;
    float _duration = 0;
    bool _isPause = true;
};

}  // namespace vt
