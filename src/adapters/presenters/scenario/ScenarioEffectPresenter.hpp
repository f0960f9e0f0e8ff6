#pragma once
// The scenario's full-screen effects (bloom, blur, colour grading), asked for
// as three parallel lists (effects, intensities, options) and one duration:
// the form in which the effect command of the scripts delivers them and the
// event snapshot keeps them.
//
// The lists are taken pairwise in order and the pairing stops at the end of
// the shortest, so surplus entries are ignored. Each effect fades in over the
// duration and the request completes when all have; `None` fades everything
// back to neutral and ends the request there (effects it had started go on by
// themselves). An effect not named keeps its state: the presenter never fades
// one out on its own.
//
// Lifetime: one instance in the Scenario scene for the whole run.

#include <memory>

#include "usecases/ports/presenters/IScenarioEffectPresenter.hpp"

namespace vt {

class IScenarioEffectView;

class ScenarioEffectPresenter final : public IScenarioEffectPresenter {
public:
    explicit ScenarioEffectPresenter(std::shared_ptr<IScenarioEffectView> scenarioEffectView);

    tasks::Task<> ActivateAsync(std::vector<ImageEffect> imageEffects,
                                std::vector<float> intensities, std::vector<std::string> options,
                                float duration) override;
    // Every effect off without a fade; returns before they are off.
    void Disabled() override;

private:
    static tasks::Task<> Activate(std::shared_ptr<IScenarioEffectView> view,
                                  std::vector<ImageEffect> imageEffects,
                                  std::vector<float> intensities, std::vector<std::string> options,
                                  float duration);

    std::shared_ptr<IScenarioEffectView> _scenarioEffectView;
};

}  // namespace vt
