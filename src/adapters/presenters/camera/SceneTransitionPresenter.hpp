#pragma once
// The full-screen fade around every room change, event start and end, load and
// return to the title: `Fade::In` covers the screen, `Fade::Out` reveals it.
// One for the whole run, in the `Common` scene.

#include <memory>

#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt {

class ISceneFadeView;

class SceneTransitionPresenter final : public ISceneTransitionPresenter {
public:
    explicit SceneTransitionPresenter(std::shared_ptr<ISceneFadeView> sceneFadeView)
        : _sceneFadeView(std::move(sceneFadeView)) {}

    // Completes when the view's fade has; its failure reaches the caller.
    tasks::Task<> TransitionAsync(Fade fade) override;

private:
    const std::shared_ptr<ISceneFadeView> _sceneFadeView;
};

}  // namespace vt
