#pragma once
// The view port of a door of the room.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ITriggerDoorView {
public:
    virtual ~ITriggerDoorView() = default;
    // The room behind the door, each time its notice icon is tapped.
    virtual rx::Observable<SceneName> NextSceneObservable() const = 0;
    // Attaches the door to its notice icon and hides the icon.
    virtual void Initialize() = 0;
};

}  // namespace vt
