/*
 * Adapts the script's figure interfaces to the shared figure base: flat coordinates become
 * positions at depth 0, while moves, facings and animations are handed on to base methods. Handles
 * and state are kept to one navigation agent.
 */
#include "views/event/EventPlayerFigureView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavAgent2D.hpp"

namespace vt {

engine::Transform& EventPlayerFigureView::GetTransform() {
    return Owner().GetTransform();
}

tasks::Task<> EventPlayerFigureView::MoveAsync(Coordinate position, float duration) {
    // The base's task is returned as it is, so awaiting this call awaits the base's move directly.
    return MoveToAsync({position.X(), position.Y(), 0}, duration);
}

void EventPlayerFigureView::Teleport(Coordinate position) {
    Owner().GetTransform().SetPosition({position.X(), position.Y(), 0});
    Owner().SetActive(true);
    SetWalking(false);  // once shown: a hidden figure's animator may not be made yet
}

void EventPlayerFigureView::SetDirection(Direction direction) {
    Face(direction);
}

void EventPlayerFigureView::SetEnable() {
    // Our agents never turn their figure, so only switching it off is left.
    if (engine::NavAgent2D* agent = _agent.Get()) {
        // Works one way: this class has no call that turns the agent on again. An unset handle
        // makes it do nothing.
        agent->SetEnabled(false);
    }
}

void EventPlayerFigureView::ShotAnimation(AnimationType animationType, float duration) {
    FireAnimation(animationType, duration);
}

void EventPlayerFigureView::ChangeAnimation(AnimationType animationType, float duration, bool isOn) {
    SwitchAnimation(animationType, duration, isOn);
}

void EventPlayerFigureView::Describe(engine::ComponentType<EventPlayerFigureView>& type) {
    DescribeFigure(type);
    type.Exposes<IEventPlayerFigureView>()
        .Exposes<IAnimationFigureView>()
        .Field("agent", &EventPlayerFigureView::_agent);
}

}  // namespace vt
