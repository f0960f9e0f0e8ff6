#include "adapters/presenters/daily/StoreRoomDailyPositionPresenter.hpp"

#include <exception>
#include <string>

#include "adapters/presenters/daily/IMirrorFigureView.hpp"
#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "log/Log.hpp"

namespace vt {

StoreRoomDailyPositionPresenter::StoreRoomDailyPositionPresenter(
    std::shared_ptr<IPlayerFigureView> playerFigureView,
    std::shared_ptr<IMirrorFigureView> mirrorFigureView,
    std::vector<std::shared_ptr<ICharacterFigureView>> characterFigureViews)
    : DailyPositionPresenter(std::move(playerFigureView), std::move(characterFigureViews)),
      _mirrorFigureView(std::move(mirrorFigureView)) {}

void StoreRoomDailyPositionPresenter::ChangePlayerDirection(Direction direction) {
    _playerFigureView->SetDirection(direction);
    // Not awaited: a mirror that has not turned yet, or cannot, is the
    // mirror's affair (a failure is logged), never the rules'.
    try {
        _mirrorFigureView->SetDirectionAsync(direction).Forget();
    } catch (const std::exception& error) {
        log::Warning(std::string("StoreRoomDailyPositionPresenter: the mirror did not turn: ") +
                     error.what());
    }
}

}  // namespace vt
