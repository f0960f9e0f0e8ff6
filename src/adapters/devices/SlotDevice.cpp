/*
 * Sends a tap to one of two subjects by the slot's mode; the enum codec is included here so that
 * Describe can bind `type` as a field.
 */
#include "adapters/devices/SlotDevice.hpp"

#include "adapters/devices/GameEnumFieldCodec.hpp"

namespace vt {

void SlotDevice::ClickSlot() {
    if (type == SaveLoad::Save) {
        _clickedSaveSubject.OnNext(slotNumber);
    } else {
        _clickedLoadSubject.OnNext(slotNumber);
    }
}

void SlotDevice::Describe(engine::ComponentType<SlotDevice>& componentType) {
    componentType.Exposes<ISlotDevice>()
        .Field("slotNumber", &SlotDevice::slotNumber)
        .Field("type", &SlotDevice::type)
        .Handler<&SlotDevice::ClickSlot>("ClickSlot");
}

}  // namespace vt
