/*
 * Drives one colour fade on this object, adding the fade component on the first call if the scene
 * has set none. Fading in and out run the same coroutine and differ only in the strength it ends
 * at, 1 or 0.
 */
#include "views/scenario/ScenarioCameraView.hpp"

#include "domain/ColorUtil.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"

namespace vt {

tasks::Task<> ScenarioCameraView::FadeAsync(float strength, float duration) {
    // Keeps this component alive while the coroutine is suspended on the tween.
    auto self = Self<ScenarioCameraView>();
    if (_colorFade.Get() == nullptr) {
        engine::ColorFade& fade = Owner().Add<engine::ColorFade>();
        fade.SetStrength(1);
        fade.SetColor(ParseHtmlColor(FadeColor).value());
        _colorFade = engine::ComponentHandle<engine::ColorFade>(fade.Self<engine::ColorFade>());
    }
    // The tween looks the fade up through this copy at every step, so a fade destroyed midway is
    // passed over instead of written to.
    engine::ComponentHandle<engine::ColorFade> handle = _colorFade;
    auto tween = Services().Tweens().Float(
        [handle] { return handle.Get() != nullptr ? handle.Get()->Strength() : 0.0F; },
        [handle](float value) {
            if (engine::ColorFade* fade = handle.Get(); fade != nullptr) {
                fade->SetStrength(value);
            }
        },
        strength, duration);
    tween->SetLink(engine::ObjectHandle(Owner().shared_from_this()));
    tasks::Task<> done = tween->AwaitAsync(DestroyToken());
    co_await done;
}

void ScenarioCameraView::Describe(engine::ComponentType<ScenarioCameraView>& type) {
    type.Exposes<IScenarioCameraView>().Field("colorFade", &ScenarioCameraView::_colorFade);
}

}  // namespace vt
