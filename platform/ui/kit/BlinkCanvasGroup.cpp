/*
 * Fades the object's canvas group back and forth with an endless tween that starts in OnStart and
 * is killed in OnDestroy.
 */
#include "ui/kit/BlinkCanvasGroup.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/UiFieldCodecs.hpp"
#include "ui/layout/CanvasGroup.hpp"

namespace vt::ui {

void BlinkCanvasGroup::OnStart() {
    auto* group = Owner().Get<CanvasGroup>();
    if (group == nullptr) {
        group = &Owner().Add<CanvasGroup>();
    }
    // The tween's callbacks hold the group weakly, so they neither keep it alive nor touch it once
    // it is gone.
    std::weak_ptr<CanvasGroup> weak = group->Self<CanvasGroup>();
    _tween = Services().Tweens().Float(
        [weak] {
            const auto g = weak.lock();
            return g ? g->Alpha() : 0.0F;
        },
        [weak](float alpha) {
            if (const auto g = weak.lock()) {
                g->SetAlpha(alpha);
            }
        },
        0, durationSeconds);
    // Each loop is one way, so at 0.5 seconds a full blink takes one second.
    _tween->SetEase(easeType).SetLoops(-1, engine::LoopType::Yoyo).SetLink(Owner().Handle());
}

void BlinkCanvasGroup::OnDestroy() {
    // Null if OnStart never ran.
    if (_tween) {
        _tween->Kill();
    }
}

void BlinkCanvasGroup::Describe(engine::ComponentType<BlinkCanvasGroup>& type) {
    type.Field("durationSeconds", &BlinkCanvasGroup::durationSeconds).Field("easeType", &BlinkCanvasGroup::easeType);
}

}  // namespace vt::ui
