#pragma once
// The load confirmation dialog's confirm button (its onClick calls
// `LoadConfirm`).

#include "adapters/controllers/ILoadConfirmDialogDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt {

class LoadConfirmDialogDevice final : public engine::Component, public ILoadConfirmDialogDevice {
public:
    rx::Observable<rx::Unit> LoadConfirmedObservable() const override {
        return _loadConfirmedSubject.AsObservable();
    }
    void LoadConfirm() { _loadConfirmedSubject.OnNext(); }

    static void Describe(engine::ComponentType<LoadConfirmDialogDevice>& type) {
        type.Exposes<ILoadConfirmDialogDevice>().Handler<&LoadConfirmDialogDevice::LoadConfirm>(
            "LoadConfirm");
    }

private:
    rx::Subject<rx::Unit> _loadConfirmedSubject;
};

}  // namespace vt
