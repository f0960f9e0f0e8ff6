#pragma once
// The view port of the player's figure in free play, which walks over the
// room's walkable area.

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IPlayerFigureView {
public:
    virtual ~IPlayerFigureView() = default;
    // Walks toward `position`; completes when the figure has arrived or has
    // stopped moving, with where it stands then. When the token is cancelled
    // the figure stops and the walk ends with a cancellation.
    virtual tasks::Task<Coordinate> MoveAsync(Coordinate position,
                                              tasks::CancellationToken cancellationToken) = 0;
    // Puts the figure at `position` at once, standing, and shows it.
    virtual void Teleport(Coordinate position) = 0;
    virtual void SetDirection(Direction direction) = 0;
    // Readies the figure for walking; called once, when its presenter is built.
    virtual void SetEnable() = 0;
    // Where the figure stands now.
    virtual Coordinate Position() const = 0;
};

}  // namespace vt
