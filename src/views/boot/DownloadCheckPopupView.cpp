/*
 * Fills the download prompt and then starts its window; a widget whose handle yields null is
 * skipped without stopping the others.
 */
#include "views/boot/DownloadCheckPopupView.hpp"

#include "ui/views/UiView.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

// Both texts are set before the window shows, so it does not open with the previous ones.
void DownloadCheckPopupView::Show(const std::string& message, const std::string& subMessage) {
    if (ui::Text* text = _messageText.Get()) {
        text->SetText(message);
    }
    if (ui::Text* text = _subMessageText.Get()) {
        text->SetText(subMessage);
    }
    if (ui::UiView* popup = _popup.Get()) {
        popup->Show();
    }
}

void DownloadCheckPopupView::Describe(engine::ComponentType<DownloadCheckPopupView>& type) {
    type.Field("popup", &DownloadCheckPopupView::_popup)
        .Field("messageText", &DownloadCheckPopupView::_messageText)
        .Field("subMessageText", &DownloadCheckPopupView::_subMessageText);
}

}  // namespace vt
