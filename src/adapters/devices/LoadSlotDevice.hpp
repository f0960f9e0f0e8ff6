#pragma once
// A load-screen slot button that reports its slot number on every tap
// (`Click`, bound to the button). Nothing listens to it yet: the load screen's
// slots are `SlotDevice`s in load mode.

#include <cstdint>

#include "adapters/controllers/ILoadSlotDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt {

class LoadSlotDevice final : public engine::Component, public ILoadSlotDevice {
public:
    rx::Observable<std::int32_t> ClickedObservable() const override {
        return _clickedSubject.AsObservable();
    }
    void Click() { _clickedSubject.OnNext(slotNumber); }

    static void Describe(engine::ComponentType<LoadSlotDevice>& type) {
        type.Exposes<ILoadSlotDevice>()
            .Field("slotNumber", &LoadSlotDevice::slotNumber)
            .Handler<&LoadSlotDevice::Click>("Click");
    }

private:
    int slotNumber = 0;
    rx::Subject<std::int32_t> _clickedSubject;
};

}  // namespace vt
