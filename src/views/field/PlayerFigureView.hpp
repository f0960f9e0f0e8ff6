#pragma once
// The player's figure in a room in free play. Its navigation agent finds a
// route over the room's walkable area and walks the figure along it; its
// animator shows it standing or walking ("walking" 0 or 1) in one of four
// facings ("x" and "y", each -1, 0 or 1). The facing is worked out by the
// daily rules and set before a walk begins.
//
// A walk ends on exact arrival, or once the figure has not moved for 0.1 s (it
// came to rest short of the target, or a walk to another target took over).
// A walk to a new target first winds the running one down, then starts. A
// target off the floor (a door in the wall, the wall above the floor) is
// walked to as far as the floor goes: to the floor's point nearest to it.
// The route to that point is checked before the figure moves: a point on a
// floor apart, which no route reaches, leaves the figure where it stands.
// The caller's cancellation (a pause) stops the figure and ends the walk with
// the cancellation. A walk whose figure is destroyed completes with the last
// known position.
//
// Scene component of every room, bound as IPlayerFigureView.

#include <memory>

#include "adapters/presenters/daily/IPlayerFigureView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "tasks/Cancellation.hpp"

namespace vt::engine {
class Animator;
class NavAgent2D;
}  // namespace vt::engine

namespace vt {

class PlayerFigureView final : public engine::Component, public IPlayerFigureView {
public:
    // How long the figure must stand still for a walk to count as ended.
    static constexpr float FreezeSeconds = 0.1F;

    tasks::Task<Coordinate> MoveAsync(Coordinate position,
                                      tasks::CancellationToken cancellationToken) override;
    void Teleport(Coordinate position) override;
    void SetDirection(Direction direction) override;
    void SetEnable() override;
    Coordinate Position() const override;

    // Whether a walk is under way (from handing over its target to its end).
    bool IsWalking() const { return _isWaiting; }

    static void Describe(engine::ComponentType<PlayerFigureView>& type);

protected:
    void OnDestroy() override;

private:
    static tasks::Task<Coordinate> WalkAsync(std::shared_ptr<PlayerFigureView> self, Coordinate position,
                                             tasks::CancellationToken cancellationToken);
    void SetWalking(bool walking);
    void Stand();

    engine::ComponentHandle<engine::NavAgent2D> _agent;
    engine::ComponentHandle<engine::Animator> _animator;
    Coordinate _coordinate;
    tasks::CancellationTokenSource _internalTokenSource;
    bool _isWaiting = false;
};

}  // namespace vt
