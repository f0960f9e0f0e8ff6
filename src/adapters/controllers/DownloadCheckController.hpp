#pragma once
// The download prompt's confirm button, as the start-up awaits it before the
// first download. It shows nothing itself: the boot screen shows the prompt.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/widgets/Button.hpp"
#include "usecases/ports/controllers/IDownloadCheckController.hpp"

namespace vt {

class DownloadCheckController final : public engine::Component, public IDownloadCheckController {
public:
    // Finishes at the next tap of the confirm button.
    tasks::Task<> WaitClickAsync() override;

    static void Describe(engine::ComponentType<DownloadCheckController>& type) {
        type.Exposes<IDownloadCheckController>().Field("okButton",
                                                       &DownloadCheckController::okButton);
    }

private:
    engine::ComponentHandle<ui::Button> okButton;
};

}  // namespace vt
