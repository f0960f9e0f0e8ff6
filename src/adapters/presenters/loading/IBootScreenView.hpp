#pragma once
// The widgets of the boot screen: the loading screen with its animated icon,
// the title screen it hands over to, the offline popup, the download prompt
// and the error popup. Every show and hide animates; an awaited one completes
// at the end of its transition.

#include <string>

#include "tasks/Task.hpp"

namespace vt {

class IBootScreenView {
public:
    virtual ~IBootScreenView() = default;
    // Deactivates the boot view's own object: the shell was already up.
    virtual void Deactivate() = 0;
    // Shows the offline popup once it is ready, waits for the next press of its
    // retry button, then hides it.
    virtual tasks::Task<> AskToRetryOfflineAsync() = 0;
    // Shows the download prompt with the two texts once it is ready; completes
    // at the next press of its confirm button.
    virtual tasks::Task<> AskToDownloadAsync(const std::string& message,
                                             const std::string& subMessage) = 0;
    // Starts showing the loading screen and starts its animation; returns at once.
    virtual void BeginLoading() = 0;
    // Starts the animation, then shows the loading screen.
    virtual tasks::Task<> ShowLoadingAsync() = 0;
    // Stops the animation, then hides the loading screen.
    virtual tasks::Task<> HideLoadingAsync() = 0;
    // Stops the animation, shows the title screen, then hides the loading screen.
    virtual tasks::Task<> ShowTitleAsync() = 0;
    // The error popup with a notice (maintenance); its button leads to the
    // game's store page. Returns at once.
    virtual void ShowErrorPopUp(const std::string& message) = 0;
    // A failed download: starts hiding the loading screen, shows `message` in
    // the error popup with a retry button, and completes at its next press.
    virtual tasks::Task<> AskToRetryDownloadAsync(const std::string& message) = 0;
};

}  // namespace vt
