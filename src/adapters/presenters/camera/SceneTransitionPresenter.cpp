/*
 * Picks the view's cover or reveal from the requested fade and finishes only when the chosen one
 * has.
 */
#include "adapters/presenters/camera/SceneTransitionPresenter.hpp"

#include "adapters/presenters/camera/ISceneFadeView.hpp"

namespace vt {

tasks::Task<> SceneTransitionPresenter::TransitionAsync(Fade fade) {
    const std::shared_ptr<ISceneFadeView> view = _sceneFadeView;
    tasks::Task<> fading = fade == Fade::In ? view->FadeInAsync() : view->FadeOutAsync();
    co_await fading;
}

}  // namespace vt
