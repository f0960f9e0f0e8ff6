/*
 * Extends the player's turn with the mirror image and leaves all other movement, and the readying
 * of the player's figure, to the base class.
 */
#include "adapters/presenters/event/StoreRoomEventPositionPresenter.hpp"

#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"

namespace vt {

StoreRoomEventPositionPresenter::StoreRoomEventPositionPresenter(
    std::shared_ptr<IEventPlayerFigureView> playerFigureView,
    std::shared_ptr<IMirrorFigureView> mirrorFigureView,
    std::vector<std::shared_ptr<IEventCharacterFigureView>> characterFigureViews)
    : EventPositionPresenter(std::move(playerFigureView), std::move(characterFigureViews)),
      _mirrorFigureView(std::move(mirrorFigureView)) {}

tasks::Task<> StoreRoomEventPositionPresenter::ChangePlayerDirectionAsync(Direction direction) {
    _playerFigureView->SetDirection(direction);
    // The player has already turned by now; only the mirror is waited for. The local copy keeps
    // the mirror view alive until then, even if the presenter is destroyed.
    const std::shared_ptr<IMirrorFigureView> mirror = _mirrorFigureView;
    tasks::Task<> turning = mirror->SetDirectionAsync(direction);
    co_await turning;
}

}  // namespace vt
