/*
 * Forwards show and hide requests to the title's window, passing a show straight on but filtering
 * hides by the window's condition.
 */
#include "views/title/TitleView.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/views/UiView.hpp"

namespace vt {

void TitleView::ShowView() {
    if (ui::UiView* view = _uiView.Get()) {
        view->Show();
    }
}

void TitleView::HideView() {
    ui::UiView* view = _uiView.Get();
    // The null test must stay first, because the other two read through the pointer.
    if (view == nullptr || !view->Owner().ActiveInHierarchy() || !view->Enabled()) {
        return;
    }
    // A window already on its way out counts as hidden, so a second press does not start another
    // hide.
    if (view->State() == ui::UiViewState::NotVisible || view->State() == ui::UiViewState::Hiding) {
        return;
    }
    view->Hide();
}

void TitleView::Describe(engine::ComponentType<TitleView>& type) {
    type.Exposes<ITitleView>()
        .Field("uiView", &TitleView::_uiView)
        .Handler<&TitleView::ShowView>("ShowView")
        .Handler<&TitleView::HideView>("HideView")
        .Handler<&TitleView::OnShow>("OnShow");
}

}  // namespace vt
