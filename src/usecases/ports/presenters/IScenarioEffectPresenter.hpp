#pragma once
// The full-screen effects of a scenario (bloom, blur, colour).

#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IScenarioEffectPresenter {
public:
    virtual ~IScenarioEffectPresenter() = default;
    // Shows the effects, the three lists taken pairwise in order, over
    // `duration` seconds; `None` alone turns them off. Completes when they are
    // in place.
    virtual tasks::Task<> ActivateAsync(std::vector<ImageEffect> imageEffects,
                                        std::vector<float> intensities,
                                        std::vector<std::string> options, float duration) = 0;
    // Turns every screen effect off at once.
    virtual void Disabled() = 0;
};

}  // namespace vt
