#pragma once
// A second kind of load-screen slot button, reporting its slot number on every
// tap. No controller listens to it: the load screen's slots are `SlotDevice`s
// in load mode.

#include <cstdint>

#include "rx/Observable.hpp"

namespace vt {

class ILoadSlotDevice {
public:
    virtual ~ILoadSlotDevice() = default;
    virtual rx::Observable<std::int32_t> ClickedObservable() const = 0;
};

}  // namespace vt
