#pragma once
// Where the player is: the room, the point on its floor and the facing, and
// the announcements the room presenters and the rules follow: walk targets,
// placements, facings, rooms to show, rooms entered (for the event judge) and
// doors taken (for the automatic save of a room change).
//
// A door change takes two steps: ChangeScene announces the room to load and
// pauses the walk reports, EnterRoom records the room once it is shown. A room
// change made by the rules (an event moving the player, a load) is one step,
// Transit.
//
// One shared instance lives for the whole run; it starts paused. No stream
// replays to a new subscriber. Main thread only.

#include "di/Lifecycle.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/GameField.hpp"
#include "domain/IReloadable.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class PlayerPositionEntity final : public IPausable, public IReloadable, public di::IDisposable {
public:
    // Stores the point, the room and the facing, publishing each (nobody hears
    // these yet: they only make a fresh entity's streams consistent with it).
    PlayerPositionEntity(Coordinate position, vt::GameField gameField, vt::Direction direction,
                         InitialPositionData initialPositionData);
    PlayerPositionEntity(const PlayerPositionEntity&) = delete;
    PlayerPositionEntity& operator=(const PlayerPositionEntity&) = delete;

    // The facing of a step from `from` to `to`: Empty for no step, else always a
    // diagonal, an axis without movement counting as +1.
    static vt::Direction CalcDirection(Coordinate from, Coordinate to);

    Coordinate Position() const { return _position; }
    vt::GameField GameField() const { return _gameField; }
    vt::Direction Direction() const { return _direction; }
    // Seconds requested for the latest walk.
    float Duration() const { return _duration; }

    // A walk target.
    rx::Observable<Coordinate> PositionObservable() const {
        return _positionSubject.AsObservable();
    }
    // Place the player there at once.
    rx::Observable<Coordinate> QuickMoveObservable() const {
        return _quickMoveSubject.AsObservable();
    }
    // The room to be shown; the room change rules load it.
    rx::Observable<vt::GameField> GameFieldObservable() const {
        return _gameFieldSubject.AsObservable();
    }
    // A room was entered; the event judge listens.
    rx::Observable<vt::GameField> GameFieldObservableForJudge() const {
        return _gameFieldSubjectForJudge.AsObservable();
    }
    // The player went through a door to that room.
    rx::Observable<SceneName> AutoSaveObservable() const { return _autoSaveSubject.AsObservable(); }
    // The facing to show.
    rx::Observable<vt::Direction> DirectionObservable() const {
        return _directionSubject.AsObservable();
    }

    // A walk request. The facing is the given one, or, given Empty, that of the
    // step to the target (none when the target is where the player stands). The
    // stored point is not moved: the walk reports it through SetActualPosition.
    void Move(Coordinate position, float duration, vt::Direction direction);
    // Where the walk has got to; ignored while paused, when the figure may still
    // be walking in a room being left.
    void SetActualPosition(Coordinate position);
    // Places the player at once.
    void SetPosition(Coordinate position, vt::Direction direction);
    // At the bed, facing Back.
    void GetUp();
    // A door to `to` was taken: moves to the door's arrival point, pauses the
    // walk reports and announces the room (to show, entered, door taken). The
    // stored room stays until EnterRoom.
    void ChangeScene(SceneName to);
    // The room `to` is shown: places the player at the stored point and facing,
    // then records the room.
    void EnterRoom(SceneName to);
    // Places the player again at the stored point and facing.
    void RecoverPosition();
    // A room change made by the rules: announced to the event judge unless it
    // leaves or reaches `Common` (no room), then recorded and announced.
    void Transit(SceneName to);

    void Pause(PauseSignal signal) override;
    void Resume(ResumeSignal signal) override;
    // Copies the other's point and facing, then moves to its room by Transit.
    void Reload(const IReloadable* instance) override;
    // Ends every stream.
    void Dispose() override;

private:
    rx::Subject<Coordinate> _positionSubject;
    rx::Subject<Coordinate> _quickMoveSubject;
    Coordinate _position;
    rx::Subject<vt::GameField> _gameFieldSubject;
    rx::Subject<vt::GameField> _gameFieldSubjectForJudge;
    rx::Subject<SceneName> _autoSaveSubject;
    vt::GameField _gameField;
    rx::Subject<vt::Direction> _directionSubject;
    vt::Direction _direction;
    InitialPositionData _initialPositionData;
    float _duration = 0;
    bool _isPause = true;
};

}  // namespace vt
