#pragma once
// Fades a colour over the scenario engine's camera, in or out, and remembers
// the direction of the last fade so that it can be repeated at once. The sleep
// rules uncover the picture with it. One instance in the Scenario scene.

#include <memory>

#include "adapters/presenters/scenario/IScenarioCameraView.hpp"
#include "usecases/ports/presenters/IScenarioCameraPresenter.hpp"

namespace vt {

class ScenarioCameraPresenter final : public IScenarioCameraPresenter {
public:
    explicit ScenarioCameraPresenter(std::shared_ptr<IScenarioCameraView> view)
        : _scenarioEffectView(std::move(view)) {}

    tasks::Task<> TransitionSpriteCameraAsync(Fade fade, float duration) override;
    // Repeats the last fade with no duration, not awaited; before any fade the
    // picture is uncovered.
    void ResetTransition() override;

private:
    std::shared_ptr<IScenarioCameraView> _scenarioEffectView;
    Fade _status = Fade::Out;
};

}  // namespace vt
