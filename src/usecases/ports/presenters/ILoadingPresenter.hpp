#pragma once
// The boot screen: the network gate, the download prompt and the content
// download, the maintenance notice, and the way to the title.

#include <string>

#include "tasks/Task.hpp"

namespace vt {

class ILoadingPresenter {
public:
    virtual ~ILoadingPresenter() = default;
    // Waits until the network is reachable, offering a retry while it is not;
    // true when the boot goes on (exactly one scene loaded), false otherwise.
    virtual tasks::Task<bool> InitializeAsync() = 0;
    // Shows the download-size prompt; completes when the player confirms.
    virtual tasks::Task<> AskForDownloadingAsync() = 0;
    // Downloads the content and loads the `Scenario` scene; completes also after
    // a failure, which it reports to the player itself.
    virtual tasks::Task<> DownloadDataAsync() = 0;
    // Shows the title screen.
    virtual tasks::Task<> ShowTitleViewAsync() = 0;
    // Shows or hides the loading view.
    virtual tasks::Task<> ShowViewAsync() = 0;
    virtual tasks::Task<> HideViewAsync() = 0;
    // Shows the maintenance notice.
    virtual void ShowMaintenanceDialog(const std::string& message) = 0;
};

}  // namespace vt
