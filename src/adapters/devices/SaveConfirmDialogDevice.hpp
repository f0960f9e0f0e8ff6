#pragma once
// The save confirmation dialog's confirm button (its onClick calls
// `SaveConfirm`).

#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt {

class SaveConfirmDialogDevice final : public engine::Component, public ISaveConfirmDialogDevice {
public:
    rx::Observable<rx::Unit> SaveConfirmedObservable() const override {
        return _saveConfirmedSubject.AsObservable();
    }
    void SaveConfirm() { _saveConfirmedSubject.OnNext(); }

    static void Describe(engine::ComponentType<SaveConfirmDialogDevice>& type) {
        type.Exposes<ISaveConfirmDialogDevice>().Handler<&SaveConfirmDialogDevice::SaveConfirm>(
            "SaveConfirm");
    }

private:
    rx::Subject<rx::Unit> _saveConfirmedSubject;
};

}  // namespace vt
