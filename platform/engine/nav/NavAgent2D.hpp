#pragma once
// Walks its object over the walkable area of its scene. SetDestination finds a
// route (A* and the funnel) from where the object stands; PathStatus tells
// whether it reaches the target (Complete), ends at the nearest point of the
// area because the target is off it (Partial), or could not be found because
// the start is off the area (Invalid). With stopping distance 0 the last step
// lands exactly on the target. Destination() is +infinity while there is no
// route; ResetPath and disabling the agent drop the route.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/nav/WalkableArea.hpp"

namespace vt::engine {

class NavAgent2D : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("speed", &NavAgent2D::_speed)
            .Field("acceleration", &NavAgent2D::_acceleration)
            .Field("stoppingDistance", &NavAgent2D::_stoppingDistance)
            .Field("autoBraking", &NavAgent2D::_autoBraking);
    }

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration < 0 ? 0 : acceleration; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance < 0 ? 0 : distance; }
    void SetAutoBraking(bool braking) { _autoBraking = braking; }
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped);

    // False when the agent has no walkable area or is disabled.
    bool SetDestination(Vector3 target);
    // The point of the scene's walkable area nearest to `target` (the target
    // itself when it lies on the area; its z is kept); the target unchanged
    // when the scene has no area. Works while the agent is disabled.
    Vector3 NearestOnArea(Vector3 target) const;
    Vector3 Destination() const { return _destination; }
    NavPathStatus PathStatus() const { return _status; }
    bool HasPath() const { return !_corners.empty(); }
    const std::vector<Vector2>& Corners() const { return _corners; }
    void ResetPath();
    // Distance left along the route.
    float RemainingDistance() const;
    Vector2 Velocity() const { return _velocity; }

    // One movement step (the navigation slot calls it).
    void Move(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _speed = 3.5F;
    float _acceleration = 8;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    bool _isStopped = false;
    Vector3 _destination{Infinity, Infinity, Infinity};
    NavPathStatus _status = NavPathStatus::Complete;
    std::vector<Vector2> _corners;  // still ahead, nearest first
    float _currentSpeed = 0;
    Vector2 _velocity{};
};

}  // namespace vt::engine
