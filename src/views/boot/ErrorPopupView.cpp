/*
 * Drives one popup for two uses, a plain notice and a failure that waits for a retry. Both go
 * through Write, which sets the text and the retry button before showing the window; the store
 * button works apart from them, using the objects handed to Construct.
 */
#include "views/boot/ErrorPopupView.hpp"

#include <utility>

#include "adapters/controllers/ButtonWait.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/device/UrlOpener.hpp"
#include "log/Log.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"
#include "views/WindowTransitions.hpp"
#include "views/boot/StorePage.hpp"

namespace vt {

void ErrorPopupView::Construct(std::shared_ptr<engine::IUrlOpener> urlOpener,
                               std::shared_ptr<StorePage> storePage) {
    _urlOpener = std::move(urlOpener);
    _storePage = std::move(storePage);
}

void ErrorPopupView::Write(const std::string& text, bool retry) {
    if (ui::Text* message = _message.Get()) {
        message->SetText(text);
    }
    if (ui::Button* button = _retryButton.Get()) {
        // Set on each call, because the popup may still carry the button state of its last use.
        button->Owner().SetActive(retry);
    }
    if (ui::UiView* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void ErrorPopupView::ShowMessage(const std::string& text) {
    Write(text, false);
}

// The text is taken by value, so the coroutine owns it however long the caller's string lives.
tasks::Task<> ErrorPopupView::AskToRetryAsync(std::string text) {
    auto self = Self<ErrorPopupView>();
    // Listen before showing: the press may come while the popup grows in.
    tasks::Task<> pressed = WaitNextClickAsync(_retryButton, "The download's error popup", DestroyToken());
    Write(text, true);
    co_await pressed;
    tasks::Task<> hidden = HideWindowAsync(_uiPopup, DestroyToken());
    co_await hidden;
}

void ErrorPopupView::OnClick() {
    // Without an opener, a page or a URL the press only logs a warning.
    if (!_urlOpener || !_storePage || _storePage->url.empty()) {
        log::Warning("The error popup has no store page to open");
        return;
    }
    _urlOpener->OpenUrl(_storePage->url);
}

void ErrorPopupView::Describe(engine::ComponentType<ErrorPopupView>& type) {
    type.Field("uiPopup", &ErrorPopupView::_uiPopup)
        .Field("message", &ErrorPopupView::_message)
        .Field("retryButton", &ErrorPopupView::_retryButton)
        .Handler<&ErrorPopupView::OnClick>("OnClick")
        .Inject<&ErrorPopupView::Construct>();
}

}  // namespace vt
