/*
 * Puts the boot flow's requests into effect on the windows, buttons and icon of the boot screen.
 * The asking methods share one course: wait until the popup can be shown, listen for the button,
 * show the window, await the press, then await the hiding. The loading methods pair the window's
 * transition with the icon's animation. Widgets are looked up through handles at the moment of
 * use, since any of them may be gone after a wait.
 */
#include "views/boot/LoadingView.hpp"

#include <memory>

#include "adapters/controllers/ButtonWait.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "tasks/Awaiters.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "views/WindowTransitions.hpp"
#include "views/boot/DownloadCheckPopupView.hpp"
#include "views/boot/ErrorPopupView.hpp"
#include "views/boot/LoadingAnimationView.hpp"

namespace vt {

namespace {

// Needs the whole parent chain active, not just the component's own object.
bool ObjectActive(const engine::Component* component) {
    return component != nullptr && component->Owner().ActiveInHierarchy();
}

}  // namespace

void LoadingView::OnCreate() {
    if (auto* ui = Services().GetEngine().Module<ui::UiSystem>()) {
        ui->Events().SetMultiTouchEnabled(false);
    }
    if (ui::UiView* popup = _networkErrorPopup.Get()) {
        popup->Owner().SetActive(true);
    }
    if (DownloadCheckPopupView* prompt = _downloadCheckPopupView.Get()) {
        prompt->Owner().SetActive(true);
    }
}

void LoadingView::Deactivate() {
    Owner().SetActive(false);
}

tasks::Task<> LoadingView::AskToRetryOfflineAsync() {
    auto self = Self<LoadingView>();
    const tasks::CancellationToken token = DestroyToken();
    // The lambda copies the handle and looks the popup up at each poll; while there is none the
    // wait goes on, until the token cancels it.
    auto ready = [popup = _networkErrorPopup] { return ObjectActive(popup.Get()); };
    co_await tasks::WaitUntil(Services().Scheduler(), ready, token);
    // The listener is set up before the popup shows, so a press during its opening counts.
    tasks::Task<> pressed = WaitNextClickAsync(_retryButton, "The offline popup", token);
    if (ui::UiView* popup = _networkErrorPopup.Get()) {
        popup->Show();
    }
    co_await pressed;
    tasks::Task<> hidden = HideWindowAsync(_networkErrorPopup, token);
    co_await hidden;
}

tasks::Task<> LoadingView::AskToDownloadAsync(const std::string& message, const std::string& subMessage) {
    auto self = Self<LoadingView>();
    // Copied before the first wait: the parameters are references, and the caller's strings may be
    // gone when the coroutine resumes.
    const std::string text = message;
    const std::string subText = subMessage;
    const tasks::CancellationToken token = DestroyToken();
    auto ready = [prompt = _downloadCheckPopupView] { return ObjectActive(prompt.Get()); };
    co_await tasks::WaitUntil(Services().Scheduler(), ready, token);
    tasks::Task<> pressed = WaitNextClickAsync(_downloadOkButton, "The download prompt", token);
    // Stays empty if the prompt has vanished; otherwise it keeps the window that was shown, so the
    // same one is hidden after the press.
    engine::ComponentHandle<ui::UiView> popup;
    if (DownloadCheckPopupView* prompt = _downloadCheckPopupView.Get()) {
        prompt->Show(text, subText);
        popup = prompt->Popup();
    }
    co_await pressed;
    tasks::Task<> hidden = HideWindowAsync(popup, token);
    co_await hidden;
}

void LoadingView::StartAnimation() {
    if (LoadingAnimationView* animation = _loadingAnimationView.Get()) {
        animation->StartAnimation();
    }
}

void LoadingView::EndAnimation() {
    if (LoadingAnimationView* animation = _loadingAnimationView.Get()) {
        animation->EndAnimation();
    }
}

// Starts the window's transition without waiting for it, unlike ShowLoadingAsync.
void LoadingView::BeginLoading() {
    if (ui::UiView* loading = _loadingView.Get()) {
        loading->Show();
    }
    StartAnimation();
}

tasks::Task<> LoadingView::ShowLoadingAsync() {
    auto self = Self<LoadingView>();
    StartAnimation();
    tasks::Task<> shown = ShowWindowAsync(_loadingView, DestroyToken());
    co_await shown;
}

tasks::Task<> LoadingView::HideLoadingAsync() {
    auto self = Self<LoadingView>();
    EndAnimation();
    tasks::Task<> hidden = HideWindowAsync(_loadingView, DestroyToken());
    co_await hidden;
}

tasks::Task<> LoadingView::ShowTitleAsync() {
    auto self = Self<LoadingView>();
    EndAnimation();
    // The title finishes appearing before the loading screen starts to leave, so there is no gap
    // between the two.
    tasks::Task<> title = ShowWindowAsync(_titleView, DestroyToken());
    co_await title;
    tasks::Task<> hidden = HideWindowAsync(_loadingView, DestroyToken());
    co_await hidden;
}

void LoadingView::ShowErrorPopUp(const std::string& message) {
    if (ErrorPopupView* popup = _errorPopup.Get()) {
        popup->ShowMessage(message);
    }
}

tasks::Task<> LoadingView::AskToRetryDownloadAsync(const std::string& message) {
    auto self = Self<LoadingView>();
    const std::string text = message;
    if (ui::UiView* loading = _loadingView.Get()) {
        // This hide is not awaited, so the error popup can open while the loading screen is still
        // closing. The icon's animation is left running here; the next StartAnimation resets it.
        loading->Hide();
    }
    // The shared pointer keeps the popup's component alive until its task ends. With no popup to
    // lock, the task completes at once, without any press.
    const std::shared_ptr<ErrorPopupView> popup = _errorPopup.Lock();
    if (!popup) {
        co_return;
    }
    tasks::Task<> retry = popup->AskToRetryAsync(text);
    co_await retry;
}

void LoadingView::Describe(engine::ComponentType<LoadingView>& type) {
    type.Exposes<IBootScreenView>()
        .Field("loadingView", &LoadingView::_loadingView)
        .Field("titleView", &LoadingView::_titleView)
        .Field("networkErrorPopup", &LoadingView::_networkErrorPopup)
        .Field("retryButton", &LoadingView::_retryButton)
        .Field("downloadCheckPopupView", &LoadingView::_downloadCheckPopupView)
        .Field("errorPopup", &LoadingView::_errorPopup)
        .Field("downloadOkButton", &LoadingView::_downloadOkButton)
        .Field("loadingAnimationView", &LoadingView::_loadingAnimationView);
}

}  // namespace vt
