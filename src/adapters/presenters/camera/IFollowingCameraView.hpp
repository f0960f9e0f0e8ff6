#pragma once
// The view port of the room camera: it follows the player, or stands where
// an event shot put it.

#include "engine/Math.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class Transform;
}

namespace vt {

class IFollowingCameraView {
public:
    virtual ~IFollowingCameraView() = default;
    // Stops following and glides the camera's centre to `position` over `time`
    // seconds (0: at once); completes when it is there. It stays there.
    virtual tasks::Task<> SetFollowTargetAsync(engine::Vector2 position, float time) = 0;
    // Glides the camera's centre to where the player stands over `time`
    // seconds, then follows the player; completes once it follows.
    virtual tasks::Task<> ReSetFollowTargetAsync(engine::Transform& player, float time) = 0;
};

}  // namespace vt
