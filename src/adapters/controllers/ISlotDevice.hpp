#pragma once
// One slot button of the save or the load screen: a tap reports the slot's
// number on the stream of the screen's mode. `SlotDevice` implements it.

#include <cstdint>

#include "rx/Observable.hpp"

namespace vt {

class ISlotDevice {
public:
    virtual ~ISlotDevice() = default;
    // Slot numbers tapped on the save screen.
    virtual rx::Observable<std::int32_t> ClickedSaveObservable() const = 0;
    // Slot numbers tapped on the load screen.
    virtual rx::Observable<std::int32_t> ClickedLoadObservable() const = 0;
};

}  // namespace vt
