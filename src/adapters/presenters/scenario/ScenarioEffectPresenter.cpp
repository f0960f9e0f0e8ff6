/*
 * Starts the requested fades side by side on the view and then waits for them together. Both
 * public methods go through the static coroutine `Activate`, which holds its own reference to the
 * view and uses no member, so a running request does not depend on the presenter staying alive. A
 * request ends either at the joint wait or early, at an entry that switches everything off.
 */
#include "adapters/presenters/scenario/ScenarioEffectPresenter.hpp"

#include <algorithm>
#include <utility>

#include "adapters/presenters/scenario/IScenarioEffectView.hpp"
#include "tasks/WhenAll.hpp"
#include "usecases/RunLoggedAsync.hpp"

namespace vt {

ScenarioEffectPresenter::ScenarioEffectPresenter(
    std::shared_ptr<IScenarioEffectView> scenarioEffectView)
    : _scenarioEffectView(std::move(scenarioEffectView)) {}

tasks::Task<> ScenarioEffectPresenter::ActivateAsync(std::vector<ImageEffect> imageEffects,
                                                     std::vector<float> intensities,
                                                     std::vector<std::string> options,
                                                     float duration) {
    return Activate(_scenarioEffectView, std::move(imageEffects), std::move(intensities),
                    std::move(options), duration);
}

// The lists are taken by value because a coroutine keeps its parameters in its frame; references
// could dangle once the caller has moved on.
tasks::Task<> ScenarioEffectPresenter::Activate(std::shared_ptr<IScenarioEffectView> view,
                                                std::vector<ImageEffect> imageEffects,
                                                std::vector<float> intensities,
                                                std::vector<std::string> options, float duration) {
    // Three effects with two intensities and three options give a count of 2, so every index below
    // is valid in all three lists.
    const std::size_t count = std::min({imageEffects.size(), intensities.size(), options.size()});
    std::vector<tasks::Task<>> started;
    for (std::size_t i = 0; i < count; ++i) {
        switch (imageEffects[i]) {
            case ImageEffect::Bloom:
                started.push_back(view->BloomAsync(intensities[i], duration, Fade::In));
                break;
            case ImageEffect::Blur:
                started.push_back(view->BlurAsync(intensities[i], duration, Fade::In));
                break;
            case ImageEffect::Color:
                started.push_back(
                    view->ColorGradeAsync(intensities[i], options[i], duration, Fade::In));
                break;
            // Any value without a case of its own also lands here. For Bloom, `None`, Blur, the
            // Bloom task is handed off, the switch-off is awaited and Blur is never requested.
            default: {
                // `None`: everything back to neutral, and the request ends here;
                // the effects started before it finish by themselves.
                for (auto& effect : started) {
                    // The tasks are moved out because `started` is destroyed when the coroutine
                    // ends, while these fades have to go on.
                    RunLoggedAsync({}, std::move(effect), "A scenario effect").Forget();
                }
                auto off = view->DeactivateAllAsync(duration);
                co_await off;
                co_return;
            }
        }
    }
    auto all = tasks::WhenAll(std::move(started));
    co_await all;
}

void ScenarioEffectPresenter::Disabled() {
    // Each list needs its one entry, although `None` uses neither intensity nor option: an empty
    // list would make the count 0 and the switch-off would never be reached.
    RunLoggedAsync({}, Activate(_scenarioEffectView, {ImageEffect::None}, {0.0f}, {""}, 0.0f),
                   "Switching the scenario effects off")
        .Forget();
}

}  // namespace vt
