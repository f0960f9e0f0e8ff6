#pragma once
// The boot screen for the start-up rules, which drive the whole boot through
// it (network gate, maintenance notice, download prompt, download, title), and
// for the event runner, which covers a scenario waiting for remote content
// with its loading screen. Apart from the network gate's retry loop every call
// goes straight to the view; whatever the view throws reaches the caller.
// Bound in the Common scene.

#include <memory>
#include <string>
#include <utility>

#include "adapters/presenters/loading/ILoadingView.hpp"
#include "usecases/ports/presenters/ILoadingPresenter.hpp"

namespace vt {

class LoadingPresenter final : public ILoadingPresenter {
public:
    explicit LoadingPresenter(std::shared_ptr<ILoadingView> loadingView)
        : _loadingView(std::move(loadingView)) {}

    // Asks the view again after every retry (the view checks the scene count
    // and the connection anew each time), without limit: true once online,
    // false when the shell was already up. Any other answer of the view is an
    // out-of-range error.
    tasks::Task<bool> InitializeAsync() override;
    tasks::Task<> AskForDownloadingAsync() override {
        return _loadingView->ShowPopupForAskingToDownloadAsync();
    }
    tasks::Task<> DownloadDataAsync() override { return _loadingView->DataDownloadAsync(); }
    tasks::Task<> ShowTitleViewAsync() override { return _loadingView->ShowTitleAsync(); }
    tasks::Task<> ShowViewAsync() override { return _loadingView->ShowAsync(); }
    tasks::Task<> HideViewAsync() override { return _loadingView->HideAsync(); }
    void ShowMaintenanceDialog(const std::string& message) override {
        _loadingView->ShowErrorPopUp(message);
    }

private:
    std::shared_ptr<ILoadingView> _loadingView;
};

}  // namespace vt
