/*
 * Maps the event stage's figure interfaces onto the shared EventFigureView behaviour: movement,
 * facing and animation calls are forwarded, while showing and hiding also switch the owner object
 * on or off.
 */
#include "views/event/EventCharacterFigureView.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt {

engine::Transform& EventCharacterFigureView::GetTransform() {
    return Owner().GetTransform();
}

tasks::Task<> EventCharacterFigureView::MoveAsync(Coordinate position, float duration) {
    // The figure keeps its depth: it stands where the room's layout put it.
    const float z = Owner().GetTransform().Position().z;
    return MoveToAsync({position.X(), position.Y(), z}, duration);
}

// The object is activated before its animator is told to stop walking, so the figure reappears
// standing.
void EventCharacterFigureView::Show() {
    Owner().SetActive(true);
    SetWalking(false);
    if (engine::Animator* parent = _parentAnimator.Get()) {
        parent->SetEnabled(true);
    }
}

void EventCharacterFigureView::Hide() {
    // The walking value is cleared while the object is still active; a figure already inactive in
    // the hierarchy skips that write.
    if (Owner().ActiveInHierarchy()) {
        SetWalking(false);
    }
    Owner().SetActive(false);
}

void EventCharacterFigureView::SetDirection(Direction direction) {
    Face(direction);
}

void EventCharacterFigureView::ShotAnimation(AnimationType animationType, float duration) {
    FireAnimation(animationType, duration);
}

void EventCharacterFigureView::ChangeAnimation(AnimationType animationType, float duration, bool isOn) {
    SwitchAnimation(animationType, duration, isOn);
}

void EventCharacterFigureView::Describe(engine::ComponentType<EventCharacterFigureView>& type) {
    DescribeCharacter(type);
}

}  // namespace vt
