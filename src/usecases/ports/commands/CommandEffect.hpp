#pragma once
// The one holder of "_effect", shared for the whole run by the scenario command
// and the event-mode reactions.

#include <string>
#include <vector>

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandEffect.hpp"

namespace vt {

class CommandEffect : public ICommandEffect {
public:
    rx::Observable<std::vector<ImageEffect>> ActivateObservable() const override {
        return _activateSubject.AsObservable();
    }
    std::vector<float> Intensity() const override { return _intensity; }
    std::vector<std::string> Option() const override { return _option; }
    float Duration() const override { return _duration; }

    // The command: stores the intensities, options and duration, then
    // publishes the effects.
    void Activate(std::vector<ImageEffect> effects, std::vector<float> intensity,
                  std::vector<std::string> option, float duration);

private:
    rx::Subject<std::vector<ImageEffect>> _activateSubject;
    std::vector<float> _intensity;
    std::vector<std::string> _option;
    float _duration = 0.1f;
};

}  // namespace vt
