#pragma once
// The view port of the full-screen cover of every scene change.

#include "tasks/Task.hpp"

namespace vt {

class ISceneFadeView {
public:
    virtual ~ISceneFadeView() = default;
    // Covers the screen; completes when it is fully covered.
    virtual tasks::Task<> FadeInAsync() = 0;
    // Reveals the screen; completes when the cover is fully gone.
    virtual tasks::Task<> FadeOutAsync() = 0;
};

}  // namespace vt
