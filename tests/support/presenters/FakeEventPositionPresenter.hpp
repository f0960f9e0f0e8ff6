/*
 * Logs the turns, moves and appearances asked of the event stage's figures. It keeps no positions,
 * so neither a teleport nor a finished move changes anything a later call would see. The move
 * tasks return no point and take no cancellation token, so a pending move ends only through the
 * test.
 */
#pragma once
// A recording fake of the event stage's figures; the test finishes each turn
// and move.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IEventPositionPresenter.hpp"

namespace vt::fakes {

class FakeEventPositionPresenter final : public IEventPositionPresenter {
public:
    TaskCalls<void, Direction> ChangePlayerDirectionAsyncCalls;
    // Only the player's turn can be awaited; this one is recorded and returns at once.
    CallLog<CharacterEnum, Direction> ChangeDirectionCalls;
    TaskCalls<void, Coordinate, float> MovePlayerAsyncCalls;
    // Same as the player's move with the figure put first; the player's moves are logged
    // separately and do not appear here.
    TaskCalls<void, CharacterEnum, Coordinate, float> MoveAsyncCalls;
    CallLog<CharacterEnum, bool> TransitCalls;
    CallLog<Coordinate> TeleportPlayerCalls;

    tasks::Task<> ChangePlayerDirectionAsync(Direction direction) override {
        return ChangePlayerDirectionAsyncCalls.Invoke(direction);
    }
    void ChangeDirection(CharacterEnum characterType, Direction direction) override {
        ChangeDirectionCalls.Record(characterType, direction);
    }
    tasks::Task<> MovePlayerAsync(Coordinate coordinate, float duration) override {
        return MovePlayerAsyncCalls.Invoke(coordinate, duration);
    }
    tasks::Task<> MoveAsync(CharacterEnum characterType, Coordinate coordinate,
                            float duration) override {
        return MoveAsyncCalls.Invoke(characterType, coordinate, duration);
    }
    void Transit(CharacterEnum character, bool isShow) override {
        TransitCalls.Record(character, isShow);
    }
    void TeleportPlayer(Coordinate position) override { TeleportPlayerCalls.Record(position); }
};

}  // namespace vt::fakes
