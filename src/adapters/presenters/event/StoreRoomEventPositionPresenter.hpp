#pragma once
// The store room's event stage: as in every room, and a turn of the player
// also turns the player's image in the mirror; the turn completes only when
// the mirror has turned.

#include <memory>
#include <vector>

#include "adapters/presenters/event/EventPositionPresenter.hpp"

namespace vt {

class IMirrorFigureView;

class StoreRoomEventPositionPresenter final : public EventPositionPresenter {
public:
    StoreRoomEventPositionPresenter(
        std::shared_ptr<IEventPlayerFigureView> playerFigureView,
        std::shared_ptr<IMirrorFigureView> mirrorFigureView,
        std::vector<std::shared_ptr<IEventCharacterFigureView>> characterFigureViews);

    tasks::Task<> ChangePlayerDirectionAsync(Direction direction) override;

private:
    const std::shared_ptr<IMirrorFigureView> _mirrorFigureView;
};

}  // namespace vt
