/*
 * Binds the wait for the confirm button to the component's destroy token, which can cancel it.
 */
#include "adapters/controllers/DownloadCheckController.hpp"

#include "adapters/controllers/ButtonWait.hpp"

namespace vt {

tasks::Task<> DownloadCheckController::WaitClickAsync() {
    return WaitNextClickAsync(okButton, "DownloadCheckController", DestroyToken());
}

}  // namespace vt
