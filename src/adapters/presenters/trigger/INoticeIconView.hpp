#pragma once
// The view port of a notice icon: the tappable icon over a door, a prop or a
// character, shown while the player stands in front of it.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class INoticeIconView {
public:
    virtual ~INoticeIconView() = default;
    // One item per tap on the icon.
    virtual rx::Observable<rx::Unit> ClickedObservable() const = 0;
    // Makes the icon visible and tappable.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace vt
