#pragma once
// The holder of the scenario command "_fade", which darkens or reveals the
// stage; the command waits 1 second.

#include "rx/Observable.hpp"

namespace vt {

class ICommandFade {
public:
    virtual ~ICommandFade() = default;
    // False for a script argument "out" (reveal the screen), true for anything
    // else (darken it).
    virtual rx::Observable<bool> FadeObservable() const = 0;
};

}  // namespace vt
