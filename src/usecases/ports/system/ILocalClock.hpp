#pragma once
// The device's local wall clock: when a slot is saved and what the ending
// screen shows as the date of the ending. Game time never comes from here (the
// frame scheduler drives it), and tests set the clock by hand.

#include "usecases/ports/PortTypes.hpp"

namespace vt {

class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    // The local date and time now, to the second.
    virtual LocalDateTime Now() const = 0;
};

}  // namespace vt
