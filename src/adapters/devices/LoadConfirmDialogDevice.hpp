/*
 * Puts the load port on the shared confirm button: LoadConfirm publishes through the base's
 * Confirm, and LoadConfirmedObservable hands out that same stream.
 */
#pragma once
// The load confirmation dialog's confirm button (its onClick calls
// `LoadConfirm`).

#include "adapters/controllers/ILoadConfirmDialogDevice.hpp"
#include "adapters/devices/ConfirmButtonDevice.hpp"

namespace vt {

class LoadConfirmDialogDevice final : public ConfirmButtonDevice<ILoadConfirmDialogDevice> {
public:
    rx::Observable<rx::Unit> LoadConfirmedObservable() const override { return Confirmations(); }
    void LoadConfirm() { Confirm(); }

    // The scene's onClick finds the method by the string "LoadConfirm", so the string must match
    // the scene.
    static void Describe(engine::ComponentType<LoadConfirmDialogDevice>& type) {
        type.Exposes<ILoadConfirmDialogDevice>().Handler<&LoadConfirmDialogDevice::LoadConfirm>("LoadConfirm");
    }
};

}  // namespace vt
