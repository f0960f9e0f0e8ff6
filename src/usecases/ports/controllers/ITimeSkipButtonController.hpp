#pragma once
// The time-skip button of free play.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ITimeSkipButtonController {
public:
    virtual ~ITimeSkipButtonController() = default;
    // The button was tapped.
    virtual rx::Observable<rx::Unit> TimeSkipObservable() const = 0;
};

}  // namespace vt
