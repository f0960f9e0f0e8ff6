#pragma once
// The one holder of "_position", shared for the whole run by the scenario
// command and the movement rules of free play and of events.

#include <map>

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangePosition.hpp"

namespace vt {

class CommandChangePosition : public ICommandChangePosition {
public:
    // The shortest move: a quicker one would not be seen.
    static constexpr float MinDuration = 0.1f;

    CommandChangePosition();
    CommandChangePosition(const CommandChangePosition&) = delete;
    CommandChangePosition& operator=(const CommandChangePosition&) = delete;

    rx::Observable<Coordinate> ChangePositionObservable() const override {
        return _playerSubject.AsObservable();
    }
    const std::map<CharacterEnum, rx::Observable<Coordinate>>& ChangePositionSubjects()
        const override {
        return _characterObservables;
    }
    Direction::Type DirectionType() const override { return _directionType; }
    vt::SceneName SceneName() const override { return _sceneName; }
    float Duration() const override { return _duration; }

    // The command: stores the facing, the room and the duration (raised to
    // `MinDuration` when shorter or not a number), then publishes the point,
    // on the player's stream for `Player` and on the character's otherwise.
    void ChangePosition(CharacterEnum mover, Coordinate coordinate, Direction::Type directionType,
                        vt::SceneName sceneName, float duration);

private:
    rx::Subject<Coordinate> _playerSubject;
    std::map<CharacterEnum, rx::Subject<Coordinate>> _characterSubjects;
    std::map<CharacterEnum, rx::Observable<Coordinate>> _characterObservables;
    Direction::Type _directionType = Direction::Type::Empty;
    vt::SceneName _sceneName = vt::SceneName::Common;
    float _duration = MinDuration;
};

}  // namespace vt
