/*
 * Hands the camera back and forth between the follow component and a tween, so that the two do not
 * both write its position. Both public shots go through GlideAsync, which stops the follower,
 * tweens the camera and, when given an object, restarts the follower on it. An empty handle means
 * the camera stays where the glide ends.
 */
#include "views/field/FollowingCameraView.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/FollowCamera2D.hpp"
#include "log/Log.hpp"

namespace vt {

void FollowingCameraView::OnStart() {
    engine::FollowCamera2D* follower = _virtualCamera.Get();
    if (follower == nullptr) {
        return;
    }
    follower->SetDamping(_damping);
    // Targets already set on the component win over `player`; the damping above applies either
    // way.
    if (follower->Targets().empty() && _player) {
        follower->SetTargets({engine::FollowTarget{_player, 1, 1}});
    }
}

void FollowingCameraView::StopFollowing() {
    if (engine::FollowCamera2D* follower = _virtualCamera.Get()) {
        follower->SetTargets({});
        follower->SetEnabled(false);
    }
}

tasks::Task<> FollowingCameraView::SetFollowTargetAsync(engine::Vector2 position, float time) {
    return GlideAsync(Self<FollowingCameraView>(), position, time, {});
}

tasks::Task<> FollowingCameraView::ReSetFollowTargetAsync(engine::Transform& player, float time) {
    // Read once, when the call is made: the glide heads for where the player stood then, and any
    // later step is caught up by the follower once it is back on.
    const engine::Vector3 where = player.Position();
    return GlideAsync(Self<FollowingCameraView>(), {where.x, where.y}, time, player.Owner().Handle());
}

// Takes the shared pointer by value, so the coroutine frame keeps the view alive while the tween
// runs.
tasks::Task<> FollowingCameraView::GlideAsync(std::shared_ptr<FollowingCameraView> self, engine::Vector2 to,
                                              float time, engine::ObjectHandle follow) {
    engine::Camera2D* camera = self->_mainCamera.Get();
    if (camera == nullptr) {
        log::Warning("{}: FollowingCameraView: no camera; the shot does not move", self->Owner().Path());
        co_return;
    }
    engine::GameObject& cameraObject = camera->Owner();
    const float z = cameraObject.GetTransform().Position().z;
    // Must come before the tween starts, or the follower would go on pulling the camera towards
    // its old target during the glide.
    self->StopFollowing();
    // The tween is linked to the camera's object and dies with it.
    std::shared_ptr<engine::Tween> tween = self->Services().Tweens().Move(cameraObject, {to.x, to.y, z}, time);
    tasks::Task<> gliding = tween->AwaitAsync(self->DestroyToken());
    co_await gliding;
    if (!follow) {
        co_return;  // stays where the shot put it
    }
    if (engine::FollowCamera2D* follower = self->_virtualCamera.Get()) {
        follower->SetTargets({engine::FollowTarget{follow, 1, 1}});
        // The glide ended on the target's own position, so an offset left over from before would
        // pull the camera away from it.
        follower->SetOffset({});
        follower->SetEnabled(true);
    }
}

void FollowingCameraView::Describe(engine::ComponentType<FollowingCameraView>& type) {
    type.Exposes<IFollowingCameraView>()
        .Field("mainCamera", &FollowingCameraView::_mainCamera)
        .Field("virtualCamera", &FollowingCameraView::_virtualCamera)
        .Field("player", &FollowingCameraView::_player)
        .Field("damping", &FollowingCameraView::_damping);
}

}  // namespace vt
