/*
 * Steers an agent along a list of corners that shrinks as it walks. SetDestination fills the list
 * from the scene's walkable area, and each Move spends one step's distance on it, so an empty list
 * means there is nowhere left to go. Enabling the agent registers it with the navigation system.
 */
#include "engine/nav/NavAgent2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/nav/NavSystem.hpp"

namespace vt::engine {

void NavAgent2D::SetStopped(bool stopped) {
    _isStopped = stopped;
    // The corners stay, so the walk can resume along the same route, speeding up again from zero.
    if (stopped) {
        _currentSpeed = 0;
        _velocity = {};
    }
}

bool NavAgent2D::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const WalkableArea* area = Services().Navigation().AreaFor(Owner().OwnerScene());
    if (area == nullptr || area->Empty()) {
        _status = NavPathStatus::Invalid;
        _corners.clear();
        return false;
    }
    const Vector3 position = Owner().GetTransform().Position();
    NavPath path = area->FindPath(position.XY(), target.XY());
    _destination = target;
    _status = path.status;
    _corners.clear();
    // A Partial path goes on from here and returns true: the agent walks to the route's end, short
    // of the target.
    if (path.status == NavPathStatus::Invalid) {
        return false;
    }
    // The first corner is where the agent stands.
    _corners.assign(path.corners.begin() + 1, path.corners.end());
    return true;
}

Vector3 NavAgent2D::NearestOnArea(Vector3 target) const {
    const WalkableArea* area = Services().Navigation().AreaFor(Owner().OwnerScene());
    if (area == nullptr || area->Empty()) {
        return target;
    }
    const Vector2 nearest = area->NearestPoint(target.XY());
    return {nearest.x, nearest.y, target.z};
}

void NavAgent2D::ResetPath() {
    _corners.clear();
    _destination = {Infinity, Infinity, Infinity};
    _status = NavPathStatus::Complete;
    _currentSpeed = 0;
    _velocity = {};
}

float NavAgent2D::RemainingDistance() const {
    if (_corners.empty()) {
        return 0;
    }
    Vector2 from = Owner().GetTransform().Position().XY();
    float total = 0;
    for (Vector2 corner : _corners) {
        total += Vector2::Distance(from, corner);
        from = corner;
    }
    return total;
}

void NavAgent2D::Move(float deltaSeconds) {
    if (_isStopped || _corners.empty() || deltaSeconds <= 0) {
        _velocity = {};
        return;
    }
    Transform& transform = Owner().GetTransform();
    const Vector3 start = transform.Position();
    Vector2 position = start.XY();
    const float remaining = RemainingDistance();
    // Skipped at stopping distance 0, so that the last step can reach the target itself.
    if (_stoppingDistance > 0 && remaining <= _stoppingDistance) {
        _corners.clear();
        _currentSpeed = 0;
        _velocity = {};
        return;
    }
    // An acceleration of 0 means full speed at once; with 8, a step of 0.1 s adds 0.8.
    _currentSpeed = _acceleration > 0 ? std::min(_speed, _currentSpeed + _acceleration * deltaSeconds) : _speed;
    float speed = _currentSpeed;
    if (_autoBraking && _acceleration > 0) {
        // Slow down towards the end, but never crawl: the last step lands on it.
        const float braking = std::sqrt(2 * _acceleration * std::max(0.0F, remaining - _stoppingDistance));
        // Braking follows v = sqrt(2 * a * d): at acceleration 8 with 0.25 left it allows 2. At
        // speed 3.5 the floor is 0.885; capping it at _speed keeps an agent of speed 0 still.
        speed = std::max(std::min(speed, braking), std::min(_speed, 0.25F * _speed + 0.01F));
    }
    float budget = speed * deltaSeconds;
    // One step may pass several corners: a budget of 0.35 with a corner 0.2 away leaves 0.15 for
    // the next leg. The division is never by zero, as distance exceeds a positive budget there.
    while (budget > 0 && !_corners.empty()) {
        const Vector2 corner = _corners.front();
        const float distance = Vector2::Distance(position, corner);
        if (distance <= budget) {
            position = corner;  // exact, so the walk ends on its target
            budget -= distance;
            _corners.erase(_corners.begin());
        } else {
            position += (corner - position) * (budget / distance);
            budget = 0;
        }
    }
    if (_corners.empty()) {
        _currentSpeed = 0;
    }
    // Measured from the ground actually covered, so it drops on a step that ends early at the
    // target; the guard at the top keeps deltaSeconds above zero.
    _velocity = (position - start.XY()) * (1 / deltaSeconds);
    transform.SetPosition({position.x, position.y, start.z});
}

void NavAgent2D::OnEnable() {
    Services().Navigation().AddAgent(*this);
}

void NavAgent2D::OnDisable() {
    Services().Navigation().RemoveAgent(*this);
    ResetPath();
}

}  // namespace vt::engine
