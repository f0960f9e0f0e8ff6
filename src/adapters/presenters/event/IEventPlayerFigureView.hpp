#pragma once
// The view port of the player's figure on the event stage, which the scenario
// moves; the room camera follows it.

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class Transform;
}

namespace vt {

class IEventPlayerFigureView {
public:
    virtual ~IEventPlayerFigureView() = default;
    // Where the player stands on screen (the room camera follows it).
    virtual engine::Transform& GetTransform() = 0;
    // As for a character's figure.
    virtual tasks::Task<> MoveAsync(Coordinate position, float duration) = 0;
    // Puts the figure at `position` at once, standing, and shows it.
    virtual void Teleport(Coordinate position) = 0;
    virtual void SetDirection(Direction direction) = 0;
    // Readies the figure for scripted movement (its free walking is switched
    // off); called once, when its presenter is built.
    virtual void SetEnable() = 0;
};

}  // namespace vt
