/*
 * Opens the settings window and redraws the localised widgets listed by the scene. The redraw goes
 * to each widget's ResetDisplay directly, without passing through the window, so it does not
 * depend on Open having been called.
 */
#include "views/title/SettingView.hpp"

#include "ui/views/UiView.hpp"
#include "views/title/LocalizedImage.hpp"
#include "views/title/LocalizeTextWidget.hpp"

namespace vt {

void SettingView::Open() {
    if (ui::UiView* view = _uiView.Get()) {
        view->Show();
    }
}

void SettingView::ResetTitle() {
    for (const auto& text : _localizeTextViews) {
        // An entry whose widget is gone is skipped and the rest are still redrawn.
        if (LocalizeTextWidget* widget = text.Get()) {
            widget->ResetDisplay();
        }
    }
    for (const auto& image : _localizeImageViews) {
        if (LocalizedImage* widget = image.Get()) {
            widget->ResetDisplay();
        }
    }
}

void SettingView::Describe(engine::ComponentType<SettingView>& type) {
    type.Exposes<ISettingView>()
        .Field("uiView", &SettingView::_uiView)
        .Field("localizeTextViews", &SettingView::_localizeTextViews)
        .Field("localizeImageViews", &SettingView::_localizeImageViews)
        .Handler<&SettingView::Open>("Open");
}

}  // namespace vt
