#pragma once
// The confirm button of the load confirmation dialog.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ILoadConfirmDialogDevice {
public:
    virtual ~ILoadConfirmDialogDevice() = default;
    // The player confirmed loading the slot they picked.
    virtual rx::Observable<rx::Unit> LoadConfirmedObservable() const = 0;
};

}  // namespace vt
