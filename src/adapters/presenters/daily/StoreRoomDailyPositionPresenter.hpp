#pragma once
// The store room's figures in free play: as in every room, and the player's
// image in the mirror turns as the player turns. The turn of the player's
// figure is at once; the mirror's follows by itself (it waits for its object),
// and nothing of it reaches the rules.

#include <memory>
#include <vector>

#include "adapters/presenters/daily/DailyPositionPresenter.hpp"

namespace vt {

class IMirrorFigureView;

class StoreRoomDailyPositionPresenter final : public DailyPositionPresenter {
public:
    StoreRoomDailyPositionPresenter(
        std::shared_ptr<IPlayerFigureView> playerFigureView,
        std::shared_ptr<IMirrorFigureView> mirrorFigureView,
        std::vector<std::shared_ptr<ICharacterFigureView>> characterFigureViews);

    void ChangePlayerDirection(Direction direction) override;

private:
    const std::shared_ptr<IMirrorFigureView> _mirrorFigureView;
};

}  // namespace vt
