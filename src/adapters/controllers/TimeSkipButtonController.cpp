/*
 * Disables the button when the component starts and lets a timer on the engine's scheduler enable
 * it again, through a handle checked anew because the button may be gone.
 */
#include "adapters/controllers/TimeSkipButtonController.hpp"

#include "engine/core/EngineServices.hpp"
#include "rx/OperatorsTime.hpp"

namespace vt {

void TimeSkipButtonController::OnStart() {
    if (auto* button = _button.Get()) {
        button->SetInteractable(false);
    }
    rx::Timer(LockedAtStart, Services().Scheduler())
        .Subscribe([button = _button] {
            if (auto* live = button.Get()) {
                live->SetInteractable(true);
            }
        })
        .AddTo(Disposables());
}

}  // namespace vt
