#pragma once
// Screen captures (save screenshots, bug reports). A capture waits for the
// end-of-frame phase and reads the frame just drawn from the back buffer, before
// it is presented, so it sees exactly what the player sees in that frame. Screen
// pixels have their origin at the lower left; the rectangle is clipped to the
// screen. The engine owns one: Services().GetEngine().Capture().

#include "engine/math/RectInt.hpp"
#include "engine/render/Image.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {

class Engine;

class ScreenCapture {
public:
    explicit ScreenCapture(Engine& engine) : _engine(engine) {}
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // Completes in this frame's end-of-frame phase (the next one's when called
    // inside that phase) with the pixels of `pixels`; an empty picture when the
    // rectangle lies off the screen. A cancelled token ends the wait.
    tasks::Task<Image> CaptureAsync(RectInt pixels, tasks::CancellationToken token = {});
    // The whole screen.
    tasks::Task<Image> CaptureScreenAsync(tasks::CancellationToken token = {});

    // Reads now (the caller stands in the end-of-frame phase).
    Image ReadNow(RectInt pixels) const;

private:
    Engine& _engine;
};

}  // namespace vt::engine
