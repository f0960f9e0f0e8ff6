#include "adapters/presenters/scenario/ScenarioCameraPresenter.hpp"

namespace vt {

tasks::Task<> ScenarioCameraPresenter::TransitionSpriteCameraAsync(Fade fade, float duration) {
    _status = fade;
    return fade == Fade::In ? _scenarioEffectView->FadeInAsync(duration)
                            : _scenarioEffectView->FadeOutAsync(duration);
}

void ScenarioCameraPresenter::ResetTransition() {
    // Not awaited: a fade of no length is over at once.
    (_status == Fade::In ? _scenarioEffectView->FadeInAsync(0)
                         : _scenarioEffectView->FadeOutAsync(0))
        .Forget();
}

}  // namespace vt
