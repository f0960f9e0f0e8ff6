#pragma once
// A source of taps on the room's floor: the screen's touch device, or the
// automatic tap tester publishing the points of its simulated taps the same way.

#include "domain/Coordinate.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ITouchDevice {
public:
    virtual ~ITouchDevice() = default;
    // One room point (world units) per accepted tap.
    virtual rx::Observable<Coordinate> TargetCoordinateObservable() const = 0;
};

}  // namespace vt
