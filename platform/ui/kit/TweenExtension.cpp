/*
 * Builds alpha tweens for graphics and canvas groups; both overloads pass to one template, which
 * needs only Alpha and SetAlpha from the widget.
 */
#include "ui/kit/TweenExtension.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/widgets/Graphic.hpp"

namespace vt::ui {
namespace {

// The tween reads and writes alpha through a weak pointer, so it does not keep the widget alive:
// once the widget is gone, reads give 0 and writes do nothing. A negative duration is treated as
// 0, so -1 acts like an immediate change.
template <class T>
std::shared_ptr<engine::Tween> Fade(T& target, float duration, float endValue, engine::Ease ease) {
    std::weak_ptr<T> weak = target.template Self<T>();
    auto tween = target.Services().Tweens().Float(
        [weak] {
            const auto t = weak.lock();
            return t ? t->Alpha() : 0.0F;
        },
        [weak](float alpha) {
            if (const auto t = weak.lock()) {
                t->SetAlpha(alpha);
            }
        },
        endValue, duration < 0 ? 0 : duration);
    tween->SetEase(ease).SetLink(target.Owner().Handle());
    return tween;
}

}  // namespace

std::shared_ptr<engine::Tween> TweenExtension::FadeAlpha(Graphic& target, float duration, float endValue,
                                                         engine::Ease ease) {
    return Fade(target, duration, endValue, ease);
}

std::shared_ptr<engine::Tween> TweenExtension::FadeAlpha(CanvasGroup& target, float duration, float endValue,
                                                         engine::Ease ease) {
    return Fade(target, duration, endValue, ease);
}

}  // namespace vt::ui
