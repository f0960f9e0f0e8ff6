/*
 * Passes the scenario's movement commands on to the figures of the event stage: the player's
 * figure is held directly, the characters' are looked up by character for each command. Turns,
 * teleports and appearances take effect within the call, while moves are tasks that end with the
 * view's own move task. No position or direction is kept here.
 */
#include "adapters/presenters/event/EventPositionPresenter.hpp"

#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"

namespace vt {

EventPositionPresenter::EventPositionPresenter(
    std::shared_ptr<IEventPlayerFigureView> playerFigureView,
    std::vector<std::shared_ptr<IEventCharacterFigureView>> characterFigureViews)
    : _playerFigureView(std::move(playerFigureView)),
      _characterFigureMap(std::move(characterFigureViews), "event stage") {
    // Uses the member because the parameter has already been moved from. The pointer must not be
    // null, as it is dereferenced at once.
    _playerFigureView->SetEnable();
}

tasks::Task<> EventPositionPresenter::ChangePlayerDirectionAsync(Direction direction) {
    // The turn needs no wait here; it is a task because an override may have something to wait
    // for.
    _playerFigureView->SetDirection(direction);
    co_return;
}

void EventPositionPresenter::ChangeDirection(CharacterEnum characterType, Direction direction) {
    _characterFigureMap.At(characterType)->SetDirection(direction);
}

tasks::Task<> EventPositionPresenter::MovePlayerAsync(Coordinate coordinate, float duration) {
    // The figure is held by the flow: the move may outlive the presenter.
    const std::shared_ptr<IEventPlayerFigureView> figure = _playerFigureView;
    tasks::Task<> moving = figure->MoveAsync(coordinate, duration);
    co_await moving;
}

tasks::Task<> EventPositionPresenter::MoveAsync(CharacterEnum characterType, Coordinate coordinate,
                                                float duration) {
    // An unknown character fails at this lookup, before anything moves. The copied pointer then
    // keeps the figure alive during the wait, even if the map is gone.
    const std::shared_ptr<IEventCharacterFigureView> figure = _characterFigureMap.At(characterType);
    tasks::Task<> moving = figure->MoveAsync(coordinate, duration);
    co_await moving;
}

void EventPositionPresenter::Transit(CharacterEnum character, bool isShow) {
    // A plain reference is enough here, unlike in the moves, because nothing suspends before the
    // call returns.
    IEventCharacterFigureView& figure = *_characterFigureMap.At(character);
    if (isShow) {
        figure.Show();
    } else {
        figure.Hide();
    }
}

void EventPositionPresenter::TeleportPlayer(Coordinate position) {
    _playerFigureView->Teleport(position);
}

}  // namespace vt
