#pragma once
// The holder of the scenario command "Sleep", which sends the player to sleep.

#include "domain/GameTime.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandSleep {
public:
    virtual ~ICommandSleep() = default;
    // Sleep for that length; 00:00 means no length given (sleep until 06:00).
    virtual rx::Observable<GameTime> SleepObservable() const = 0;
};

}  // namespace vt
