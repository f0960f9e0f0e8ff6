#pragma once
// Taps on the floor of the room, the player's walk targets.

#include "domain/Coordinate.hpp"
#include "rx/Observable.hpp"

namespace vt {

class IPlayerController {
public:
    virtual ~IPlayerController() = default;
    // A tap on the floor, in room coordinates; nothing while play is paused.
    virtual rx::Observable<Coordinate> DestinationObservable() const = 0;
};

}  // namespace vt
