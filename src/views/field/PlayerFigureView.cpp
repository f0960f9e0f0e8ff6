#include "views/field/PlayerFigureView.hpp"

#include <chrono>
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {

namespace {

engine::Vector3 OnFloor(Coordinate position) {
    return {position.X(), position.Y(), 0};
}

// The agent's destination while it has none.
bool IsNoDestination(engine::Vector3 destination) {
    return std::isinf(destination.x) && std::isinf(destination.y) && std::isinf(destination.z);
}

}  // namespace

void PlayerFigureView::SetEnable() {
    if (engine::NavAgent2D* agent = _agent.Get()) {
        agent->SetEnabled(true);
    } else {
        log::Warning("{}: PlayerFigureView: no navigation agent; the player cannot walk", Owner().Path());
    }
    _coordinate = Position();
    _internalTokenSource = tasks::CancellationTokenSource();
}

void PlayerFigureView::Teleport(Coordinate position) {
    SetWalking(false);
    if (engine::NavAgent2D* agent = _agent.Get()) {
        agent->SetEnabled(false);  // drops any route
    }
    Owner().GetTransform().SetPosition(OnFloor(position));
    // Where it was put is where it stands, so a walk refused before the figure
    // ever moved answers this place, not an older one.
    _coordinate = position;
    Owner().SetActive(true);
}

void PlayerFigureView::SetDirection(Direction direction) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetFloat("x", static_cast<float>(direction.X()));
        animator->SetFloat("y", static_cast<float>(direction.Y()));
    }
}

Coordinate PlayerFigureView::Position() const {
    return Coordinate(Owner().GetTransform().Position());
}

void PlayerFigureView::SetWalking(bool walking) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetFloat("walking", walking ? 1.0F : 0.0F);
    }
}

void PlayerFigureView::Stand() {
    if (engine::NavAgent2D* agent = _agent.Get()) {
        agent->SetStopped(true);
    }
    SetWalking(false);
    _isWaiting = false;
}

tasks::Task<Coordinate> PlayerFigureView::MoveAsync(Coordinate position,
                                                    tasks::CancellationToken cancellationToken) {
    return WalkAsync(Self<PlayerFigureView>(), position, std::move(cancellationToken));
}

tasks::Task<Coordinate> PlayerFigureView::WalkAsync(std::shared_ptr<PlayerFigureView> self,
                                                    Coordinate position,
                                                    tasks::CancellationToken cancellationToken) {
    tasks::FrameScheduler& scheduler = self->Services().Scheduler();
    // A target off the floor (a tap on a door standing in the wall, on the
    // wall above the floor, past the floor's edge) means the floor's point
    // nearest to it: the player walks up to the wall there, and for a door
    // into the part of its area that lies on the floor. The route check below
    // then concerns that point, so only a target whose nearest floor is a
    // floor apart, which no route reaches, leaves the figure standing.
    engine::Vector3 destination = OnFloor(position);
    if (const engine::NavAgent2D* agent = self->_agent.Get()) {
        destination = agent->NearestOnArea(destination);
    }
    const Coordinate goal(destination);

    // A walk to another target takes over: the running walk ends at its stop
    // detector's next check. A second walk to the same target lets the running
    // one end by itself first.
    if (engine::NavAgent2D* agent = self->_agent.Get()) {
        const engine::Vector3 current = agent->Destination();
        if (!(current == destination) && !IsNoDestination(current)) {
            self->_internalTokenSource.Cancel();
            self->_internalTokenSource = tasks::CancellationTokenSource();
        }
    }
    // Not cancellable: the running walk always winds down within a check. A
    // destroyed figure ends its walk without clearing the flag, so that ends
    // this wait too.
    try {
        co_await tasks::WaitWhile(
            scheduler, [raw = self.get()] { return raw->_isWaiting && raw->IsAlive(); },
            self->DestroyToken());
    } catch (const tasks::OperationCanceledException&) {
    }
    if (!self->IsAlive()) {
        co_return self->_coordinate;
    }

    engine::NavAgent2D* agent = self->_agent.Get();
    if (agent == nullptr) {
        co_return self->_coordinate;
    }
    agent->SetEnabled(true);
    self->SetWalking(true);

    // The route to this target, not the one the agent held from the last walk:
    // a target on a floor apart, which the player's floor reaches only partly
    // or not at all, leaves the figure standing.
    if (!agent->SetDestination(destination) || agent->PathStatus() != engine::NavPathStatus::Complete) {
        agent->ResetPath();
        self->SetWalking(false);
        self->_coordinate = self->Position();
        co_return self->_coordinate;
    }
    agent->SetStopped(false);
    self->_isWaiting = true;

    // Arrival or the stop detector, whichever comes first. The detector samples
    // the position every FreezeSeconds of game time and ends the walk when the
    // figure has not moved since the last sample, or when a newer walk has
    // taken over.
    const tasks::CancellationToken takenOver = self->_internalTokenSource.Token();
    const auto period = std::chrono::duration_cast<tasks::Duration>(std::chrono::duration<float>(FreezeSeconds));
    self->_coordinate = self->Position();
    Coordinate sample = self->_coordinate;
    tasks::Duration checkAt = scheduler.Time() + period;
    // Each frame's wait also ends when the figure is destroyed with its room.
    tasks::CancellationTokenSource frameWait =
        tasks::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, self->DestroyToken()});
    bool cancelled = false;
    for (;;) {
        if (!self->IsAlive() || self->Position() == goal) {
            break;
        }
        if (scheduler.Time() >= checkAt) {
            const Coordinate now = self->Position();
            if (now == sample || takenOver.IsCancellationRequested()) {
                break;
            }
            sample = now;
            self->_coordinate = now;
            checkAt = scheduler.Time() + period;
        }
        try {
            co_await tasks::NextFrame(scheduler, frameWait.Token());
        } catch (const tasks::OperationCanceledException&) {
            cancelled = cancellationToken.IsCancellationRequested();
            break;
        }
    }

    if (self->IsAlive()) {
        self->Stand();
    }
    if (cancelled) {
        throw tasks::OperationCanceledException();
    }
    if (self->IsAlive()) {
        self->_coordinate = self->Position();
    }
    co_return self->_coordinate;
}

void PlayerFigureView::OnDestroy() {
    _internalTokenSource.Cancel();
}

void PlayerFigureView::Describe(engine::ComponentType<PlayerFigureView>& type) {
    type.Exposes<IPlayerFigureView>()
        .Field("agent", &PlayerFigureView::_agent)
        .Field("animator", &PlayerFigureView::_animator);
}

}  // namespace vt
