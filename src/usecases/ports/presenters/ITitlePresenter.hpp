#pragma once
// The title screen.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ITitlePresenter {
public:
    virtual ~ITitlePresenter() = default;
    // The title view was shown.
    virtual rx::Observable<rx::Unit> OpenObservable() const = 0;
    // Shows it.
    virtual void ShowTitleView() = 0;
};

}  // namespace vt
