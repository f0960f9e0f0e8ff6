/*
 * Turns both fade requests into a show or hide of one UI view and returns that view's own task, so
 * awaiting a fade means awaiting the view. The component's destroy token goes along as the
 * cancellation.
 */
#include "views/field/SceneFadeView.hpp"

#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "ui/views/UiView.hpp"

namespace vt {

tasks::Task<> SceneFadeView::FadeInAsync() {
    if (ui::UiView* view = _uiView.Get()) {
        return view->ShowAsync(DestroyToken());
    }
    log::Warning("{}: SceneFadeView: no UI view; the screen is not covered", Owner().Path());
    // An already completed task lets whoever awaits the fade carry on at once, uncovered.
    return tasks::CompletedTask();
}

tasks::Task<> SceneFadeView::FadeOutAsync() {
    if (ui::UiView* view = _uiView.Get()) {
        return view->HideAsync(DestroyToken());
    }
    log::Warning("{}: SceneFadeView: no UI view; nothing to reveal", Owner().Path());
    return tasks::CompletedTask();
}

void SceneFadeView::Describe(engine::ComponentType<SceneFadeView>& type) {
    type.Exposes<ISceneFadeView>().Field("uiView", &SceneFadeView::_uiView);
}

}  // namespace vt
