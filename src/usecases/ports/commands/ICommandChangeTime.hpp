#pragma once
// The holder of the scenario command "Time", which sets or advances the clock.

#include "domain/GameTime.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandChangeTime {
public:
    virtual ~ICommandChangeTime() = default;
    // Set the clock to that time (a command whose first argument is "SET").
    virtual rx::Observable<GameTime> SetTimeObservable() const = 0;
    // Add that span to the clock (any other first argument).
    virtual rx::Observable<GameTime> AddTimeObservable() const = 0;
};

}  // namespace vt
