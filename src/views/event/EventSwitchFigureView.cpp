#include "views/event/EventSwitchFigureView.hpp"

#include "engine/anim/Animator.hpp"

namespace vt {

void EventSwitchFigureView::ShotAnimation(AnimationType animationType, float duration) {
    if (animationType == AnimationType::Changed || animationType == AnimationType::UnChanged) {
        _value = animationType == AnimationType::Changed ? 1.0F : 0.0F;
        Apply();
        SetPlaybackSpeed(duration);
        return;
    }
    EventCharacterFigureView::ShotAnimation(animationType, duration);
}

void EventSwitchFigureView::Apply() {
    if (engine::Animator* animator = FigureAnimator()) {
        animator->SetFloat(_parameter, _value);
    }
}

void EventSwitchFigureView::OnEnable() {
    Apply();
    // The animator may be enabled after this view in the same activation
    // (and reset then): set it once more before the animators next step.
    _reapply = true;
}

void EventSwitchFigureView::Update() {
    if (_reapply) {
        _reapply = false;
        Apply();
    }
}

}  // namespace vt
