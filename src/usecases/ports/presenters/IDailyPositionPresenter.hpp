#pragma once
// The figures of the room in free play: the player's walk and facing, and which
// characters are shown. Each room binds its own; the store room has a variant.

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IDailyPositionPresenter {
public:
    virtual ~IDailyPositionPresenter() = default;
    // Turns the player figure.
    virtual void ChangePlayerDirection(Direction direction) = 0;
    // Walks the player figure toward the point; completes with the point where
    // the figure stands when the walk ends, also when the token is cancelled
    // (the rules cancel it at every pause), so the rules always learn where the
    // player stopped.
    virtual tasks::Task<Coordinate> MovePlayerAsync(Coordinate coordinate,
                                                    tasks::CancellationToken cancellationToken) = 0;
    // Shows the character's figure in this room (`isShow`) or hides it;
    // `sceneName` is the character's room.
    virtual void Transit(CharacterEnum character, bool isShow, SceneName sceneName) = 0;
    // Puts the player figure at the point at once.
    virtual void TeleportPlayer(Coordinate position) = 0;
};

}  // namespace vt
