/*
 * Puts the save port on the shared confirm button: SaveConfirm publishes through the base's
 * Confirm, and SaveConfirmedObservable hands out that same stream.
 */
#pragma once
// The save confirmation dialog's confirm button (its onClick calls
// `SaveConfirm`).

#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "adapters/devices/ConfirmButtonDevice.hpp"

namespace vt {

class SaveConfirmDialogDevice final : public ConfirmButtonDevice<ISaveConfirmDialogDevice> {
public:
    rx::Observable<rx::Unit> SaveConfirmedObservable() const override { return Confirmations(); }
    void SaveConfirm() { Confirm(); }

    // The scene's onClick finds the method by the string "SaveConfirm", so the string must match
    // the scene.
    static void Describe(engine::ComponentType<SaveConfirmDialogDevice>& type) {
        type.Exposes<ISaveConfirmDialogDevice>().Handler<&SaveConfirmDialogDevice::SaveConfirm>("SaveConfirm");
    }
};

}  // namespace vt
