#pragma once
// The holder of the scenario command "Eat": the player eats the served dish.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ICommandEat {
public:
    virtual ~ICommandEat() = default;
    // One signal per meal eaten.
    virtual rx::Observable<rx::Unit> EatObservable() const = 0;
};

}  // namespace vt
