#pragma once
// One slot button of the save or the load screen (a component beside the
// button, whose onClick calls `ClickSlot`): a tap reports the slot's number,
// on the save stream in save mode and on the load stream in load mode. The
// scene sets the slot number and the mode.

#include <cstdint>

#include "adapters/controllers/ISlotDevice.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt {

class SlotDevice final : public engine::Component, public ISlotDevice {
public:
    rx::Observable<std::int32_t> ClickedSaveObservable() const override {
        return _clickedSaveSubject.AsObservable();
    }
    rx::Observable<std::int32_t> ClickedLoadObservable() const override {
        return _clickedLoadSubject.AsObservable();
    }

    std::int32_t SlotNumber() const { return slotNumber; }
    SaveLoad Type() const { return type; }
    void ClickSlot();

    static void Describe(engine::ComponentType<SlotDevice>& componentType);

private:
    int slotNumber = 0;
    SaveLoad type = SaveLoad::Save;
    rx::Subject<std::int32_t> _clickedSaveSubject;
    rx::Subject<std::int32_t> _clickedLoadSubject;
};

}  // namespace vt
