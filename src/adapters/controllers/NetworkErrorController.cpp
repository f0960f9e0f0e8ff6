/*
 * Binds each wait for the retry button to the component's destroy token, which can cancel it.
 */
#include "adapters/controllers/NetworkErrorController.hpp"

#include "adapters/controllers/ButtonWait.hpp"

namespace vt {

tasks::Task<> NetworkErrorController::WaitClickAsync() {
    return WaitNextClickAsync(retryButton, "NetworkErrorController", DestroyToken());
}

}  // namespace vt
