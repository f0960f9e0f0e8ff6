#pragma once
// The full-screen fade that covers room changes, events, sleep and loads.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ISceneTransitionPresenter {
public:
    virtual ~ISceneTransitionPresenter() = default;
    // `Fade::In` darkens the whole screen, `Fade::Out` reveals it; completes when
    // the fade has finished.
    virtual tasks::Task<> TransitionAsync(Fade fade) = 0;
};

}  // namespace vt
