/*
 * Moves and animates an event figure. MoveToAsync appends tweens to the one sequence that Moves
 * hands out and awaits its own tween; the animation methods write animator parameters and then set
 * the playback speed from the duration. Without an animator the parameter writes are skipped and
 * moves still run.
 */
#include "views/event/EventFigureView.hpp"

#include <string>

#include "domain/EnumTraits.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Sequence.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"

namespace vt {

void EventFigureView::OnCreate() {
    Moves();
}

engine::Sequence& EventFigureView::Moves() {
    // A killed sequence is replaced by a fresh one, linked to the owner object again, so later
    // moves have a live queue.
    if (!_sequence || _sequence->IsKilled()) {
        _sequence = Services().Tweens().CreateSequence();
        _sequence->SetLink(Owner().Handle());
    }
    return *_sequence;
}

tasks::Task<> EventFigureView::MoveToAsync(engine::Vector3 target, float duration) {
    auto self = Self<EventFigureView>();
    SetWalking(true);
    std::shared_ptr<engine::Tween> move = Services().Tweens().Move(Owner(), target, duration);
    // A tween that is complete at once is not appended, so a jump does not wait for queued moves.
    if (move->IsCompleted()) {
        SetWalking(false);  // a jump: there already
        co_return;
    }
    move->OnComplete([this] { SetWalking(false); });
    Moves().Append(move);
    tasks::Task<> moving = move->AwaitAsync(DestroyToken());
    co_await moving;
}

void EventFigureView::Face(Direction direction) {
    if (engine::Animator* animator = FigureAnimator()) {
        animator->SetFloat("x", static_cast<float>(direction.X()));
        animator->SetFloat("y", static_cast<float>(direction.Y()));
    }
}

void EventFigureView::SetWalking(bool walking) {
    if (engine::Animator* animator = FigureAnimator()) {
        animator->SetFloat("walking", walking ? 1.0F : 0.0F);
    }
}

void EventFigureView::SetPlaybackSpeed(float duration) {
    if (engine::Animator* animator = FigureAnimator()) {
        // The test is for exactly 0: a duration of 0.01 still plays at speed 1.
        animator->SetSpeed(duration == 0 ? 100.0F : 1.0F);
    }
}

void EventFigureView::FireAnimation(AnimationType animationType, float duration) {
    if (engine::Animator* animator = FigureAnimator()) {
        animator->SetTrigger(EnumName(animationType));
    }
    SetPlaybackSpeed(duration);
}

void EventFigureView::SwitchAnimation(AnimationType animationType, float duration, bool isOn) {
    if (engine::Animator* animator = FigureAnimator()) {
        animator->SetBool(EnumName(animationType), isOn);
        // Clearing the bool also fires Waiting; switching it on fires no trigger.
        if (!isOn) {
            animator->SetTrigger("Waiting");
        }
    }
    SetPlaybackSpeed(duration);
}

}  // namespace vt
