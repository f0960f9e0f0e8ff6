#pragma once
// A recording fake of the boot screen, with the real presenter's start-up
// check: `InitializeAsync` asks the loading view again and again while it
// answers `Retry` (offline: the view has shown its network-error popup and
// waited for the retry button), answers false when the view answers `Done`
// (more than one scene was loaded) and true when it answers `Loading` (exactly
// one scene, network reachable). Any other answer fails with an out-of-range
// error.
//
// The view's passes are `LoadingViewInitializeCalls`: the test answers each
// one, or queues the answers beforehand. The other operations are plain
// recorded calls the test completes.

#include <string>

#include "domain/Enumerations.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ILoadingPresenter.hpp"

namespace vt::fakes {

class FakeLoadingPresenter final : public ILoadingPresenter {
public:
    CallLog<> InitializeAsyncCalls;
    // One call per pass of the loading view's check.
    TaskCalls<LoadingStatus> LoadingViewInitializeCalls;
    TaskCalls<void> AskForDownloadingAsyncCalls;
    TaskCalls<void> DownloadDataAsyncCalls;
    TaskCalls<void> ShowTitleViewAsyncCalls;
    TaskCalls<void> ShowViewAsyncCalls;
    TaskCalls<void> HideViewAsyncCalls;
    CallLog<std::string> ShowMaintenanceDialogCalls;

    tasks::Task<bool> InitializeAsync() override;
    tasks::Task<> AskForDownloadingAsync() override { return AskForDownloadingAsyncCalls.Invoke(); }
    tasks::Task<> DownloadDataAsync() override { return DownloadDataAsyncCalls.Invoke(); }
    tasks::Task<> ShowTitleViewAsync() override { return ShowTitleViewAsyncCalls.Invoke(); }
    tasks::Task<> ShowViewAsync() override { return ShowViewAsyncCalls.Invoke(); }
    tasks::Task<> HideViewAsync() override { return HideViewAsyncCalls.Invoke(); }
    void ShowMaintenanceDialog(const std::string& message) override {
        ShowMaintenanceDialogCalls.Record(message);
    }
};

}  // namespace vt::fakes
