#pragma once
// The holder of the scenario command "_position", which moves the player or a
// character on the stage. The command stores the facing, the room and the
// duration, then publishes the point on the mover's stream; it waits for the
// duration before the script goes on.

#include <map>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandChangePosition {
public:
    virtual ~ICommandChangePosition() = default;
    // Move the player to the point.
    virtual rx::Observable<Coordinate> ChangePositionObservable() const = 0;
    // One stream per `CharacterEnum` member: move that character to the point.
    // The `Player` entry is never published to (the player has the stream above).
    virtual const std::map<CharacterEnum, rx::Observable<Coordinate>>& ChangePositionSubjects()
        const = 0;
    // The facing after the move (default `Empty`).
    virtual Direction::Type DirectionType() const = 0;
    // For a character: `Common` walks within the current room, any other room
    // places the character there; ignored for the player.
    virtual vt::SceneName SceneName() const = 0;
    // The move's length in seconds, at least 0.1 (exactly 0.1 when the script
    // is being skipped).
    virtual float Duration() const = 0;
};

}  // namespace vt
