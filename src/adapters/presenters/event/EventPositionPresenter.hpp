#pragma once
// The figures of the event stage: the player's and the characters' moves,
// turns and appearances as the scenario commands them through the event
// movement rules. A move completes when the figure has arrived; a character
// the room holds no event figure of fails with a key-not-found error, raised
// to the caller (for a move, through its task).
//
// Building the presenter readies the player's event figure for scripted
// movement at once. One per room scene, built when the event rules first ask
// for it; it lives until the room is unloaded. The store room uses
// `StoreRoomEventPositionPresenter`, whose mirror also turns.

#include <memory>
#include <vector>

#include "adapters/presenters/daily/FigureMap.hpp"
#include "usecases/ports/presenters/IEventPositionPresenter.hpp"

namespace vt {

class IEventCharacterFigureView;
class IEventPlayerFigureView;

class EventPositionPresenter : public IEventPositionPresenter {
public:
    EventPositionPresenter(
        std::shared_ptr<IEventPlayerFigureView> playerFigureView,
        std::vector<std::shared_ptr<IEventCharacterFigureView>> characterFigureViews);
    EventPositionPresenter(const EventPositionPresenter&) = delete;
    EventPositionPresenter& operator=(const EventPositionPresenter&) = delete;

    // Turns the player at once.
    tasks::Task<> ChangePlayerDirectionAsync(Direction direction) override;
    void ChangeDirection(CharacterEnum characterType, Direction direction) override;
    tasks::Task<> MovePlayerAsync(Coordinate coordinate, float duration) override;
    tasks::Task<> MoveAsync(CharacterEnum characterType, Coordinate coordinate,
                            float duration) override;
    void Transit(CharacterEnum character, bool isShow) override;
    void TeleportPlayer(Coordinate position) override;

protected:
    const std::shared_ptr<IEventPlayerFigureView> _playerFigureView;

private:
    FigureMap<IEventCharacterFigureView> _characterFigureMap;
};

}  // namespace vt
