#pragma once
// Moves its camera towards the weighted middle of its targets, plus an offset,
// in the late step while enabled: each target counts with an x and a y weight;
// damping (seconds) smooths the move (0: at once); bounds, when set, keep the
// camera's view inside the room.

#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

struct FollowTarget {
    ObjectHandle target;
    float weightX = 1;
    float weightY = 1;
};

class FollowCamera2D : public Component {
public:
    void SetTargets(std::vector<FollowTarget> targets) { _targets = std::move(targets); }
    const std::vector<FollowTarget>& Targets() const { return _targets; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    void SetDamping(float seconds) { _damping = seconds < 0 ? 0 : seconds; }
    void SetBounds(std::optional<RectF> bounds) { _bounds = bounds; }

    // One step of the follow (called from the Cameras slot).
    void Follow(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<FollowTarget> _targets;
    Vector2 _offset{};
    float _damping = 0;
    std::optional<RectF> _bounds;
    std::uint64_t _slot = 0;
};

}  // namespace vt::engine
