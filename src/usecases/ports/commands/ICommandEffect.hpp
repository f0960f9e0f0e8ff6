#pragma once
// The holder of the scenario command "_effect", which shows full-screen
// effects. The command stores the intensities, options and duration, then
// publishes the effects; it waits for the duration.

#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandEffect {
public:
    virtual ~ICommandEffect() = default;
    // Show these screen effects (`None` alone turns them off).
    virtual rx::Observable<std::vector<ImageEffect>> ActivateObservable() const = 0;
    // One intensity per effect (default 0.5 each).
    virtual std::vector<float> Intensity() const = 0;
    // One option text per effect (default "" each).
    virtual std::vector<std::string> Option() const = 0;
    // The effects' transition time in seconds (default 0.1).
    virtual float Duration() const = 0;
};

}  // namespace vt
