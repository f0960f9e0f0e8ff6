#pragma once
// The room camera of the event stage: the scenario points it at a character
// (the player's figure is followed afterwards, anyone else's spot is held) or
// a load puts it back where it was saved. A retarget answers the camera's new
// centre, which the event rules keep in the event snapshot.
//
// A character the stage holds no event figure of fails the retarget (the
// camera does not move); a failing camera move reaches the caller of a
// retarget, and is only logged for a put-back, which nobody waits for.
// One per `Event` scene, built with the room's camera and event figures.

#include <memory>
#include <vector>

#include "usecases/ports/presenters/IFieldCameraPresenter.hpp"

namespace vt {

class IEventCharacterFigureView;
class IEventPlayerFigureView;
class IFollowingCameraView;

class FieldCameraPresenter final : public IFieldCameraPresenter {
public:
    FieldCameraPresenter(
        std::shared_ptr<IFollowingCameraView> followingCameraView,
        std::shared_ptr<IEventPlayerFigureView> eventPlayerFigureView,
        std::vector<std::shared_ptr<IEventCharacterFigureView>> eventCharacterFigureViews);

    // `Player`: glides to the player and follows; answers where the player
    // stands once the camera follows. Anyone else: glides to where the
    // character stands now and stays; answers that point.
    tasks::Task<engine::Vector2> ChangeTargetAsync(CharacterEnum targetCharacter,
                                                   float time) override;
    // Puts the camera there at once and leaves it fixed; not awaited.
    void SetCameraPosition(engine::Vector2 position) override;

private:
    const std::shared_ptr<IFollowingCameraView> _followingCameraView;
    const std::shared_ptr<IEventPlayerFigureView> _eventPlayerFigureView;
    const std::vector<std::shared_ptr<IEventCharacterFigureView>> _eventCharacterFigureViews;
};

}  // namespace vt
