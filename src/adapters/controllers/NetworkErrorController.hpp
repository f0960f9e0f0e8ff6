#pragma once
// The network-error prompt's retry button, as the boot screen awaits it while
// the device is offline. It shows nothing itself.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/widgets/Button.hpp"
#include "usecases/ports/controllers/INetworkErrorController.hpp"

namespace vt {

class NetworkErrorController final : public engine::Component, public INetworkErrorController {
public:
    // Finishes at the next tap of the retry button.
    tasks::Task<> WaitClickAsync() override;

    static void Describe(engine::ComponentType<NetworkErrorController>& type) {
        type.Exposes<INetworkErrorController>().Field("retryButton",
                                                      &NetworkErrorController::retryButton);
    }

private:
    engine::ComponentHandle<ui::Button> retryButton;
};

}  // namespace vt
