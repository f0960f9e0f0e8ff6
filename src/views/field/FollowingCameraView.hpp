#pragma once
// The room camera. In free play its follow component keeps the player in
// view; for an event shot the view switches the follow component off and
// glides the camera itself, and it can hand the camera back to the follow
// component on the player. The camera's depth (z) never changes.
//
// `player` names the follow component's first target (the player's figure),
// set when the view starts if the component has none; `damping` is the
// follow component's smoothing in seconds.
//
// Scene component of every room, bound as IFollowingCameraView.

#include <memory>

#include "adapters/presenters/camera/IFollowingCameraView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"

namespace vt::engine {
class Camera2D;
class FollowCamera2D;
}  // namespace vt::engine

namespace vt {

class FollowingCameraView final : public engine::Component, public IFollowingCameraView {
public:
    tasks::Task<> SetFollowTargetAsync(engine::Vector2 position, float time) override;
    tasks::Task<> ReSetFollowTargetAsync(engine::Transform& player, float time) override;

    static void Describe(engine::ComponentType<FollowingCameraView>& type);

protected:
    void OnStart() override;

private:
    static tasks::Task<> GlideAsync(std::shared_ptr<FollowingCameraView> self, engine::Vector2 to, float time,
                                    engine::ObjectHandle follow);
    // Stops following: no targets, component off.
    void StopFollowing();

    engine::ComponentHandle<engine::Camera2D> _mainCamera;
    engine::ComponentHandle<engine::FollowCamera2D> _virtualCamera;
    engine::ObjectHandle _player;
    float _damping = 0;
};

}  // namespace vt
