/*
 * Passes the movement rules' orders to the player's figure and to the character figures, which are
 * looked up by character. Walking is the one order that takes time and returns a result, so it has
 * its own coroutine, which turns a cancelled walk into an ordinary position.
 */
#include "adapters/presenters/daily/DailyPositionPresenter.hpp"

#include <optional>

#include "adapters/presenters/daily/ICharacterFigureView.hpp"
#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {

namespace {

// Takes shared ownership of the figure instead of using the presenter, so the figure outlives the
// wait. Only a cancellation is caught here.
tasks::Task<Coordinate> WalkAsync(std::shared_ptr<IPlayerFigureView> figure, Coordinate target,
                                  tasks::CancellationToken token) {
    std::optional<Coordinate> reached;
    try {
        tasks::Task<Coordinate> walking = figure->MoveAsync(target, std::move(token));
        reached = co_await walking;
    } catch (const tasks::OperationCanceledException&) {
        // Paused on the way: the figure has stopped, and where it stands is
        // where the player is.
    }
    co_return reached ? *reached : figure->Position();
}

}  // namespace

DailyPositionPresenter::DailyPositionPresenter(
    std::shared_ptr<IPlayerFigureView> playerFigureView,
    std::vector<std::shared_ptr<ICharacterFigureView>> characterFigureViews)
    : _playerFigureView(std::move(playerFigureView)),
      _characterFigureMap(std::move(characterFigureViews), "room") {
    // Comes after the figure map is built, so a room with two figures of one character throws
    // before the player's figure is readied.
    _playerFigureView->SetEnable();
}

void DailyPositionPresenter::ChangePlayerDirection(Direction direction) {
    _playerFigureView->SetDirection(direction);
}

tasks::Task<Coordinate> DailyPositionPresenter::MovePlayerAsync(
    Coordinate coordinate, tasks::CancellationToken cancellationToken) {
    return WalkAsync(_playerFigureView, coordinate, std::move(cancellationToken));
}

void DailyPositionPresenter::Transit(CharacterEnum character, bool isShow, SceneName sceneName) {
    _characterFigureMap.At(character)->Construct(isShow, sceneName);
}

void DailyPositionPresenter::TeleportPlayer(Coordinate position) {
    _playerFigureView->Teleport(position);
}

}  // namespace vt
