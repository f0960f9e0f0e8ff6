#pragma once
// The boot screen of the Common scene, the widgets behind the boot flow
// (LoadingFlow): the loading screen with its animated icon, the title screen it
// hands over to, the offline popup with its retry button, the download prompt
// with its confirm button and the error popup. During play it doubles as the
// loading screen over a scenario that waits for remote content.
//
// Every show and hide animates; an awaited one completes at the end of its
// transition, also when a later show or hide turns it round. Before its first
// frame it turns multi-touch off for the whole game (only one finger is ever
// handled) and makes sure both prompts' objects are active, so the flow's waits
// for them end. Waits end with the view's destruction (cancelled).

#include <string>

#include "adapters/presenters/loading/IBootScreenView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Button;
class UiView;
}  // namespace vt::ui

namespace vt {

class DownloadCheckPopupView;
class ErrorPopupView;
class LoadingAnimationView;

class LoadingView final : public engine::Component, public IBootScreenView {
public:
    void Deactivate() override;
    tasks::Task<> AskToRetryOfflineAsync() override;
    tasks::Task<> AskToDownloadAsync(const std::string& message, const std::string& subMessage) override;
    void BeginLoading() override;
    tasks::Task<> ShowLoadingAsync() override;
    tasks::Task<> HideLoadingAsync() override;
    tasks::Task<> ShowTitleAsync() override;
    void ShowErrorPopUp(const std::string& message) override;
    tasks::Task<> AskToRetryDownloadAsync(const std::string& message) override;

    static void Describe(engine::ComponentType<LoadingView>& type);

protected:
    void OnCreate() override;

private:
    void StartAnimation();
    void EndAnimation();

    engine::ComponentHandle<ui::UiView> _loadingView;
    engine::ComponentHandle<ui::UiView> _titleView;
    engine::ComponentHandle<ui::UiView> _networkErrorPopup;
    engine::ComponentHandle<ui::Button> _retryButton;
    engine::ComponentHandle<DownloadCheckPopupView> _downloadCheckPopupView;
    engine::ComponentHandle<ErrorPopupView> _errorPopup;
    engine::ComponentHandle<ui::Button> _downloadOkButton;
    engine::ComponentHandle<LoadingAnimationView> _loadingAnimationView;
};

}  // namespace vt
