/*
 * Waits for the end of the frame, then reads a clipped rectangle of screen pixels through the
 * engine's renderer; the whole-screen capture is the same path with a screen-sized rectangle.
 */
#include "engine/render/ScreenCapture.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/IRenderer.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::engine {

tasks::Task<Image> ScreenCapture::CaptureAsync(RectInt pixels, tasks::CancellationToken token) {
    co_await tasks::EndOfFrame(_engine.Scheduler(), std::move(token));
    co_return ReadNow(pixels);
}

tasks::Task<Image> ScreenCapture::CaptureScreenAsync(tasks::CancellationToken token) {
    // The size is taken at the call, but ReadNow clips again after the wait, so a screen that
    // shrank meanwhile gives a smaller picture.
    return CaptureAsync({0, 0, _engine.ScreenWidth(), _engine.ScreenHeight()}, std::move(token));
}

Image ScreenCapture::ReadNow(RectInt pixels) const {
    const RectInt clipped = pixels.ClippedTo({0, 0, _engine.ScreenWidth(), _engine.ScreenHeight()});
    if (clipped.IsEmpty()) {
        return {};
    }
    IRenderer* renderer = _engine.Renderer();
    return renderer != nullptr ? renderer->ReadPixels(clipped) : Image(clipped.width, clipped.height);
}

}  // namespace vt::engine
