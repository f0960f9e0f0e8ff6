#pragma once
// Load requests from the load screen.

#include <cstdint>

#include "rx/Observable.hpp"

namespace vt {

class ILoadController {
public:
    virtual ~ILoadController() = default;
    // The player picked an enabled slot on the load screen.
    virtual rx::Observable<std::int32_t> PopUpConfirmObservable() const = 0;
    // The player confirmed loading that slot.
    virtual rx::Observable<std::int32_t> LoadObservable() const = 0;
    // Adds the slot to those that may be picked for loading; slots are never
    // removed from it.
    virtual void SetEnableSlots(std::int32_t i) = 0;
};

}  // namespace vt
