#pragma once
// The figures of the event stage: the player's and the characters' moves and
// facings as the scenario commands them. Each room binds its own; the store
// room has a variant.

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IEventPositionPresenter {
public:
    virtual ~IEventPositionPresenter() = default;
    // Turns the player figure; completes when turned.
    virtual tasks::Task<> ChangePlayerDirectionAsync(Direction direction) = 0;
    // Turns a character figure.
    virtual void ChangeDirection(CharacterEnum characterType, Direction direction) = 0;
    // Walks the player figure to the point over `duration` seconds; completes on
    // arrival.
    virtual tasks::Task<> MovePlayerAsync(Coordinate coordinate, float duration) = 0;
    // Moves a character figure over `duration` seconds (0 = jump); completes on
    // arrival.
    virtual tasks::Task<> MoveAsync(CharacterEnum characterType, Coordinate coordinate,
                                    float duration) = 0;
    // Shows or hides a character figure.
    virtual void Transit(CharacterEnum character, bool isShow) = 0;
    // Puts the player figure at the point at once.
    virtual void TeleportPlayer(Coordinate position) = 0;
};

}  // namespace vt
