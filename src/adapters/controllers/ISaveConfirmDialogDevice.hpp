#pragma once
// The confirm button of the save confirmation dialog.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ISaveConfirmDialogDevice {
public:
    virtual ~ISaveConfirmDialogDevice() = default;
    // The player confirmed saving into the slot they picked.
    virtual rx::Observable<rx::Unit> SaveConfirmedObservable() const = 0;
};

}  // namespace vt
