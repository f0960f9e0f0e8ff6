#pragma once
// The colour fade of the scenario camera, which the sleep sequence runs after
// the screen has gone dark.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IScenarioCameraPresenter {
public:
    virtual ~IScenarioCameraPresenter() = default;
    // Colour fade of the scenario camera over `duration` seconds; completes when
    // done.
    virtual tasks::Task<> TransitionSpriteCameraAsync(Fade fade, float duration) = 0;
    // Repeats the last fade at once; not called by the rules.
    virtual void ResetTransition() = 0;
};

}  // namespace vt
