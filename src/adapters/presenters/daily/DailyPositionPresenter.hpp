#pragma once
// The figures of the room in free play: the player's walk, teleport and
// facing, and which characters stand in the room. The daily movement rules
// work out where everyone is and which way they face; this only passes it on.
//
// A walk ends with where the player's figure stands: on arrival, when it
// stops against something, and also when the rules cancel it at a pause, so
// the rules always learn where the player stopped. Other failures of the walk
// reach the caller unchanged.
//
// Building the presenter readies the player figure for walking at once. One
// per loaded room scene, in free play; it lives until the room is unloaded.
// The store room uses `StoreRoomDailyPositionPresenter`, whose mirror also
// turns.

#include <memory>
#include <vector>

#include "adapters/presenters/daily/FigureMap.hpp"
#include "usecases/ports/presenters/IDailyPositionPresenter.hpp"

namespace vt {

class ICharacterFigureView;
class IPlayerFigureView;

class DailyPositionPresenter : public IDailyPositionPresenter {
public:
    DailyPositionPresenter(std::shared_ptr<IPlayerFigureView> playerFigureView,
                           std::vector<std::shared_ptr<ICharacterFigureView>> characterFigureViews);
    DailyPositionPresenter(const DailyPositionPresenter&) = delete;
    DailyPositionPresenter& operator=(const DailyPositionPresenter&) = delete;

    void ChangePlayerDirection(Direction direction) override;
    tasks::Task<Coordinate> MovePlayerAsync(Coordinate coordinate,
                                            tasks::CancellationToken cancellationToken) override;
    // Fails with a key-not-found error for a character the room holds no figure of.
    void Transit(CharacterEnum character, bool isShow, SceneName sceneName) override;
    void TeleportPlayer(Coordinate position) override;

protected:
    const std::shared_ptr<IPlayerFigureView> _playerFigureView;

private:
    FigureMap<ICharacterFigureView> _characterFigureMap;
};

}  // namespace vt
