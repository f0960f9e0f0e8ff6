#pragma once
// The buttons of the title screen.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ITitleButtonsController {
public:
    virtual ~ITitleButtonsController() = default;
    // The start button was tapped.
    virtual rx::Observable<rx::Unit> GameStartObservable() const = 0;
};

}  // namespace vt
