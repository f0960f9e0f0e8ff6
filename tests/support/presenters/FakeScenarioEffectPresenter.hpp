/*
 * Sends each activation through a TaskCalls log and gives the task from Invoke straight back to
 * the caller, while Disabled is only logged and returns at once with nothing to finish.
 */
#pragma once
// A recording fake of the scenario's screen effects; the test finishes each one.

#include <string>
#include <vector>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IScenarioEffectPresenter.hpp"

namespace vt::fakes {

class FakeScenarioEffectPresenter final : public IScenarioEffectPresenter {
public:
    TaskCalls<void, std::vector<ImageEffect>, std::vector<float>, std::vector<std::string>, float>
        ActivateAsyncCalls;
    CallLog<> DisabledCalls;

    tasks::Task<> ActivateAsync(std::vector<ImageEffect> imageEffects,
                                std::vector<float> intensities, std::vector<std::string> options,
                                float duration) override {
        // The three lists arrive by value and are handed on as rvalues, so nothing after this line
        // may read them.
        return ActivateAsyncCalls.Invoke(std::move(imageEffects), std::move(intensities),
                                         std::move(options), duration);
    }
    void Disabled() override { DisabledCalls.Record(); }
};

}  // namespace vt::fakes
