#pragma once
// A recording fake of the room's figures in free play, with the player figure's
// walk as the real presenter walks it: a walk ends where the figure stands,
// also when its token is cancelled, so the rules always get a point back.
//
// The figure stands at `PlayerPosition`; `TeleportPlayer` and a finished walk
// move it, and the test may move it too (to where a cancelled walk stopped).
// Walks end oldest first when the test says so, or at once on arrival when
// `ArriveAtOnce` is set.

#include <deque>
#include <memory>

#include "support/FakeCalls.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "usecases/ports/presenters/IDailyPositionPresenter.hpp"

namespace vt::fakes {

class FakeDailyPositionPresenter final : public IDailyPositionPresenter {
public:
    // Where the player figure stands.
    Coordinate PlayerPosition;
    // Walks arrive at their target as soon as they start.
    bool ArriveAtOnce = false;

    CallLog<Direction> ChangePlayerDirectionCalls;
    CallLog<Coordinate, tasks::CancellationToken> MovePlayerAsyncCalls;
    CallLog<CharacterEnum, bool, SceneName> TransitCalls;
    CallLog<Coordinate> TeleportPlayerCalls;

    FakeDailyPositionPresenter() = default;
    FakeDailyPositionPresenter(const FakeDailyPositionPresenter&) = delete;
    FakeDailyPositionPresenter& operator=(const FakeDailyPositionPresenter&) = delete;

    void ChangePlayerDirection(Direction direction) override;
    tasks::Task<Coordinate> MovePlayerAsync(Coordinate coordinate,
                                            tasks::CancellationToken cancellationToken) override;
    void Transit(CharacterEnum character, bool isShow, SceneName sceneName) override;
    void TeleportPlayer(Coordinate position) override;

    // How many walks are under way.
    std::size_t WalkingCount() const;
    // The oldest walk under way reaches its target.
    void ArriveWalk();
    // The oldest walk under way ends at `point` (blocked on the way).
    void StopWalkAt(Coordinate point);

private:
    struct Walk {
        Coordinate target;
        tasks::TaskCompletionSource<Coordinate> source;
        tasks::CancellationRegistration cancellation;
        bool ended = false;
    };

    // Ends the walk with the figure at `point`.
    void EndWalk(Walk& walk, Coordinate point);
    Walk& OldestWalk();

    // Ended walks stay until the fake goes: a walk's cancellation callback may
    // be running when it ends, and must not be destroyed under itself.
    std::deque<std::unique_ptr<Walk>> _walks;
};

}  // namespace vt::fakes
