#pragma once
// The colour fade over the scenario engine's camera.

#include "tasks/Task.hpp"

namespace vt {

class IScenarioCameraView {
public:
    virtual ~IScenarioCameraView() = default;
    // Covers the camera's picture with the fade colour over `duration` seconds.
    virtual tasks::Task<> FadeInAsync(float duration) = 0;
    // Uncovers it over `duration` seconds.
    virtual tasks::Task<> FadeOutAsync(float duration) = 0;
};

}  // namespace vt
