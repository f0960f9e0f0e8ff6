#pragma once
// The save button shown during events.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class IEventSaveButtonController {
public:
    virtual ~IEventSaveButtonController() = default;
    // The button was tapped.
    virtual rx::Observable<rx::Unit> OnClickSaveObservable() const = 0;
    // The button can, or cannot, be tapped.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace vt
