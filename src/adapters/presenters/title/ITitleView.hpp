#pragma once
// The title screen.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ITitleView {
public:
    virtual ~ITitleView() = default;
    // One unit each time the title screen has been shown, however it was shown
    // (the boot screen hands over to it too).
    virtual rx::Observable<rx::Unit> OpenObservable() const = 0;
    // Starts showing the title screen; returns at once.
    virtual void ShowView() = 0;
};

}  // namespace vt
