/*
 * Simulates the player's walks without any clock. MovePlayerAsync adds a walk to a list and
 * returns its task; arrival, a forced stop and cancellation then all go through EndWalk, which
 * moves the figure and completes the task with the same point. PlayerPosition is shared with
 * TeleportPlayer, so the order of teleports and cancellations matters.
 */
#include "support/presenters/FakeDailyPositionPresenter.hpp"

#include <algorithm>
#include <stdexcept>

namespace vt::fakes {

void FakeDailyPositionPresenter::ChangePlayerDirection(Direction direction) {
    ChangePlayerDirectionCalls.Record(direction);
}

tasks::Task<Coordinate> FakeDailyPositionPresenter::MovePlayerAsync(
    Coordinate coordinate, tasks::CancellationToken cancellationToken) {
    MovePlayerAsyncCalls.Record(coordinate, cancellationToken);
    // The cancellation callback keeps a reference to this walk, so the object must stay at one
    // address while later walks are added.
    Walk& walk = *_walks.emplace_back(std::make_unique<Walk>());
    walk.target = coordinate;
    tasks::Task<Coordinate> task = walk.source.Task();
    if (ArriveAtOnce) {
        EndWalk(walk, coordinate);
        return task;
    }
    // A paused walk stops where the figure stands and says so.
    walk.cancellation =
        cancellationToken.Register([this, &walk] { EndWalk(walk, PlayerPosition); });
    return task;
}

void FakeDailyPositionPresenter::Transit(CharacterEnum character, bool isShow,
                                         SceneName sceneName) {
    TransitCalls.Record(character, isShow, sceneName);
}

void FakeDailyPositionPresenter::TeleportPlayer(Coordinate position) {
    TeleportPlayerCalls.Record(position);
    // This ends no walk. If the figure is teleported during a walk and the token is then
    // cancelled, the walk ends at the teleported position.
    PlayerPosition = position;
}

std::size_t FakeDailyPositionPresenter::WalkingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_walks.begin(), _walks.end(), [](const auto& walk) { return !walk->ended; }));
}

void FakeDailyPositionPresenter::ArriveWalk() {
    Walk& walk = OldestWalk();
    EndWalk(walk, walk.target);
}

void FakeDailyPositionPresenter::StopWalkAt(Coordinate point) {
    EndWalk(OldestWalk(), point);
}

void FakeDailyPositionPresenter::EndWalk(Walk& walk, Coordinate point) {
    // Arrival and cancellation can both reach the same walk, and the first one wins. A token
    // cancelled after arrival neither moves the figure nor completes the task twice.
    if (walk.ended) {
        return;
    }
    // Flag and position are set before the result, so a flow resumed by it already sees this walk
    // as ended and the figure in place.
    walk.ended = true;
    PlayerPosition = point;
    // Taken first: the resumed flow may start the next walk.
    tasks::TaskCompletionSource<Coordinate> source = walk.source;
    source.SetResult(point);
}

FakeDailyPositionPresenter::Walk& FakeDailyPositionPresenter::OldestWalk() {
    // Walks are appended as they start, so the first one not ended is the oldest: with A ended and
    // B and C under way, this finds B.
    const auto found =
        std::find_if(_walks.begin(), _walks.end(), [](const auto& walk) { return !walk->ended; });
    if (found == _walks.end()) {
        throw std::logic_error("no walk is under way");
    }
    return **found;
}

}  // namespace vt::fakes
