#pragma once
// The start button of the title screen.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class IStartButton {
public:
    virtual ~IStartButton() = default;
    virtual rx::Observable<rx::Unit> StartObservable() const = 0;
};

}  // namespace vt
