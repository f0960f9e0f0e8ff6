#pragma once
// The view port of the scenario's full-screen effects: each fades its effect
// in to a strength (`Fade::In`) or back to none (`Fade::Out`) over a duration
// and completes when the fade has ended; `DeactivateAllAsync` fades every
// effect back to neutral and then switches all of them off.

#include <string>

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IScenarioEffectView {
public:
    virtual ~IScenarioEffectView() = default;
    virtual tasks::Task<> DeactivateAllAsync(float duration) = 0;
    virtual tasks::Task<> BloomAsync(float intensity, float duration, Fade fade) = 0;
    virtual tasks::Task<> BlurAsync(float intensity, float duration, Fade fade) = 0;
    // `option` is the filter's colour as an HTML colour text ("#FF8800").
    virtual tasks::Task<> ColorGradeAsync(float intensity, std::string option, float duration,
                                          Fade fade) = 0;
};

}  // namespace vt
