/*
 * Runs two tweens on the loading icon, an endless bob and a closing fade. StartAnimation stops
 * whatever is left of either before it begins, and EndAnimation swaps the bob for the fade.
 */
#include "views/boot/LoadingAnimationView.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/kit/TweenExtension.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Image.hpp"

namespace vt {

void LoadingAnimationView::StartAnimation() {
    // A fade still running would go on lowering the alpha that is set to 1 below.
    if (_fadeTween) {
        _fadeTween->Kill();
        _fadeTween.reset();
    }
    if (ui::Image* icon = _icon.Get()) {
        icon->SetAlpha(1);
    }
    const ui::RectTransform rect(Owner());
    if (_moveTween) {
        _moveTween->Kill();
    }
    // The rest position is read at the first start only; later the icon may stand anywhere along
    // its bob.
    if (!_haveRest) {
        _rest = rect.AnchoredPosition();
        _haveRest = true;
    }
    rect.SetAnchoredPosition(_rest);
    // The closures hold a handle and look the object up on each call, so a destroyed object is
    // skipped.
    const engine::ObjectHandle handle = Owner().Handle();
    auto get = [handle]() {
        engine::GameObject* object = handle.Get();
        return object != nullptr ? ui::RectTransform(*object).AnchoredPosition().y : 0.0F;
    };
    auto set = [handle, x = _rest.x](float y) {
        if (engine::GameObject* object = handle.Get()) {
            ui::RectTransform(*object).SetAnchoredPosition({x, y});
        }
    };
    // With a rest height of 120 the icon swings between 120 and 170.
    _moveTween = Services().Tweens().Float(get, set, _rest.y + MoveHeight, MoveSeconds);
    _moveTween->SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo).SetLink(handle);
}

void LoadingAnimationView::EndAnimation() {
    if (ui::Image* icon = _icon.Get()) {
        _fadeTween = ui::TweenExtension::FadeAlpha(*icon, FadeSeconds, 0, engine::Ease::OutQuad);
    }
    // The icon stops where it is and returns to rest only at the next start.
    if (_moveTween) {
        _moveTween->Kill();
        _moveTween.reset();
    }
}

bool LoadingAnimationView::IsMoving() const {
    return _moveTween && !_moveTween->IsKilled();
}

void LoadingAnimationView::Describe(engine::ComponentType<LoadingAnimationView>& type) {
    type.Field("icon", &LoadingAnimationView::_icon)
        .Handler<&LoadingAnimationView::StartAnimation>("StartAnimation")
        .Handler<&LoadingAnimationView::EndAnimation>("EndAnimation");
}

}  // namespace vt
