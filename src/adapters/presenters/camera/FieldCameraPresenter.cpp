/*
 * Turns each camera request into one of two coroutines: one follows the player's transform, the
 * other holds a fixed point. ChangeTargetAsync picks between them and hands the task to its
 * caller, while SetCameraPosition detaches it. Both coroutines give their result only after the
 * glide has ended, and an exception from the glide passes through the co_await into their own
 * task.
 */
#include "adapters/presenters/camera/FieldCameraPresenter.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "adapters/presenters/camera/IFollowingCameraView.hpp"
#include "adapters/presenters/event/IEventCharacterFigureView.hpp"
#include "adapters/presenters/event/IEventPlayerFigureView.hpp"
#include "domain/EnumTraits.hpp"
#include "engine/core/Transform.hpp"

namespace vt {

namespace {

engine::Vector2 Flat(engine::Vector3 position) {
    return {position.x, position.y};
}

// The pointers are taken by value, so the coroutine keeps the camera and the figure alive while it
// is suspended in the glide.
tasks::Task<engine::Vector2> FollowPlayerAsync(std::shared_ptr<IFollowingCameraView> camera,
                                               std::shared_ptr<IEventPlayerFigureView> player,
                                               float time) {
    engine::Transform& figure = player->GetTransform();
    tasks::Task<> gliding = camera->ReSetFollowTargetAsync(figure, time);
    co_await gliding;
    // Read after the glide: the player may have moved meanwhile.
    co_return Flat(player->GetTransform().Position());
}

tasks::Task<engine::Vector2> HoldOnAsync(std::shared_ptr<IFollowingCameraView> camera,
                                         engine::Vector2 spot, float time) {
    tasks::Task<> gliding = camera->SetFollowTargetAsync(spot, time);
    co_await gliding;
    co_return spot;
}

}  // namespace

FieldCameraPresenter::FieldCameraPresenter(
    std::shared_ptr<IFollowingCameraView> followingCameraView,
    std::shared_ptr<IEventPlayerFigureView> eventPlayerFigureView,
    std::vector<std::shared_ptr<IEventCharacterFigureView>> eventCharacterFigureViews)
    : _followingCameraView(std::move(followingCameraView)),
      _eventPlayerFigureView(std::move(eventPlayerFigureView)),
      _eventCharacterFigureViews(std::move(eventCharacterFigureViews)) {}

tasks::Task<engine::Vector2> FieldCameraPresenter::ChangeTargetAsync(CharacterEnum targetCharacter,
                                                                     float time) {
    if (targetCharacter == CharacterEnum::Player) {
        return FollowPlayerAsync(_followingCameraView, _eventPlayerFigureView, time);
    }
    // The first figure of the wanted type wins if the list holds several.
    const auto found = std::find_if(
        _eventCharacterFigureViews.begin(), _eventCharacterFigureViews.end(),
        [targetCharacter](const auto& figure) { return figure->Type() == targetCharacter; });
    if (found == _eventCharacterFigureViews.end()) {
        // The error travels inside the returned task instead of being thrown here, so callers meet
        // it where they await, just like a failed glide.
        return tasks::FromException<engine::Vector2>(std::make_exception_ptr(std::out_of_range(
            "no event figure of " + EnumName(targetCharacter) + " for the camera")));
    }
    // The position is read before the glide and copied: a character at (3, 4, 1) gives the spot
    // (3, 4), which stays the target and the answer even if the figure walks on.
    return HoldOnAsync(_followingCameraView, Flat((*found)->GetTransform().Position()), time);
}

void FieldCameraPresenter::SetCameraPosition(engine::Vector2 position) {
    // Nobody waits for it; a failure is logged when the detached move ends.
    HoldOnAsync(_followingCameraView, position, 0).Forget();
}

}  // namespace vt
