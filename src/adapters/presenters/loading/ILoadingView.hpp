#pragma once
// The boot screen of the Common scene, which doubles during play as the
// loading screen over a scenario that waits for remote content.

#include <string>

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ILoadingView {
public:
    virtual ~ILoadingView() = default;
    // The start check: `Done` when the shell is already up (more than one scene
    // loaded; the boot view has deactivated itself), `Loading` when the device
    // is online and the boot may go on, `Retry` after the player was told the
    // device is offline and pressed retry.
    virtual tasks::Task<LoadingStatus> InitializeAsync() = 0;
    // Shows the download prompt with the size still to download; completes when
    // the player has confirmed.
    virtual tasks::Task<> ShowPopupForAskingToDownloadAsync() = 0;
    // Runs the content download; completes when it has finished.
    virtual tasks::Task<> DataDownloadAsync() = 0;
    // Completes when the title screen is shown and the loading screen hidden.
    virtual tasks::Task<> ShowTitleAsync() = 0;
    // Completes when the loading screen, its animation running, is shown.
    virtual tasks::Task<> ShowAsync() = 0;
    // Completes when the loading screen is hidden and its animation stopped.
    virtual tasks::Task<> HideAsync() = 0;
    // Shows `message` in the boot screen's error popup at once.
    virtual void ShowErrorPopUp(const std::string& message) = 0;
};

}  // namespace vt
