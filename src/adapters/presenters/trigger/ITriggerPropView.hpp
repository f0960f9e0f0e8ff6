#pragma once
// The view port of an inspectable prop of the room.

#include "domain/PropKey.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ITriggerPropView {
public:
    virtual ~ITriggerPropView() = default;
    // The prop's current key, each time its notice icon is tapped.
    virtual rx::Observable<PropKey> TouchedPropObservable() const = 0;
    // Attaches the prop to its notice icon and hides the icon.
    virtual void Initialize() = 0;
};

}  // namespace vt
