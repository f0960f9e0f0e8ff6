#pragma once
// The view port of a character's figure on the event stage, which the
// scenario moves in straight lines, turns, shows and hides.

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class Transform;
}

namespace vt {

class IEventCharacterFigureView {
public:
    virtual ~IEventCharacterFigureView() = default;
    // The character the figure shows.
    virtual CharacterEnum Type() const = 0;
    // Where the character stands on screen (the room camera reads it).
    virtual engine::Transform& GetTransform() = 0;
    // Moves in a straight line to `position` in `duration` seconds, shown
    // walking; completes when the move has ended (0: a jump, at once).
    virtual tasks::Task<> MoveAsync(Coordinate position, float duration) = 0;
    // Shows the figure, standing.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetDirection(Direction direction) = 0;
};

}  // namespace vt
