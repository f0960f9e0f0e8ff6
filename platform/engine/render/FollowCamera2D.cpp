/*
 * Each run of the Cameras slot computes a goal from the targets, moves part or all of the way to
 * it, then clamps the result to the bounds and writes it back with z unchanged.
 */
#include "engine/render/FollowCamera2D.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera2D.hpp"

namespace vt::engine {

void FollowCamera2D::Follow(float deltaSeconds) {
    float sumX = 0;
    float weightX = 0;
    float sumY = 0;
    float weightY = 0;
    for (const FollowTarget& entry : _targets) {
        // A handle that no longer yields an object adds neither position nor weight, so the others
        // keep their true average.
        if (GameObject* target = entry.target.Get()) {
            const Vector3 position = target->GetTransform().Position();
            sumX += position.x * entry.weightX;
            weightX += entry.weightX;
            sumY += position.y * entry.weightY;
            weightY += entry.weightY;
        }
    }
    Transform& transform = Owner().GetTransform();
    const Vector3 current = transform.Position();
    // Each axis averages by itself: targets at x 0 (weight 1) and x 4 (weight 3) give 12 / 4 = 3.
    // An axis without positive weight starts from the current coordinate.
    Vector2 goal{weightX > 0 ? sumX / weightX : current.x, weightY > 0 ? sumY / weightY : current.y};
    goal += _offset;
    Vector2 next = goal;
    if (_damping > 0) {
        // A step of 0.02 s with damping 0.2 covers a tenth of the remaining way; the cap at 1
        // stops a long frame from overshooting.
        next = Vector2::Lerp(current.XY(), goal, std::min(1.0F, deltaSeconds / _damping));
    }
    if (_bounds) {
        const auto* camera = Owner().Get<Camera2D>();
        const float halfHeight = camera ? camera->OrthographicSize() : 0;
        const RectF pixels = camera ? camera->PixelRect() : RectF{};
        const float halfWidth = pixels.height > 0 ? halfHeight * pixels.width / pixels.height : 0;
        const auto clampAxis = [](float value, float low, float high) {
            // std::clamp needs low <= high. A room from 0 to 10 with a half width of 6 gives 6 and
            // 4, so the view is centred at 5.
            return low > high ? (low + high) / 2 : std::clamp(value, low, high);
        };
        next.x = clampAxis(next.x, _bounds->x + halfWidth, _bounds->XMax() - halfWidth);
        next.y = clampAxis(next.y, _bounds->y + halfHeight, _bounds->YMax() - halfHeight);
    }
    transform.SetPosition({next.x, next.y, current.z});
}

void FollowCamera2D::OnEnable() {
    Engine& engine = Services().GetEngine();
    _slot = engine.AddToSlot(FrameSlot::Cameras, [this, &engine] {
        Follow(std::chrono::duration<float>(engine.Scheduler().DeltaTime()).count());
    });
}

void FollowCamera2D::OnDisable() {
    Services().GetEngine().RemoveFromSlot(_slot);
}

}  // namespace vt::engine
