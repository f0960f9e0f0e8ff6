#pragma once
// The headless back end: keeps a copy of each frame's draw list, the very list
// the SDL back end would draw, so a test of the list tests what the player sees.
// It has no pixels: a capture reads an opaque black picture of the size asked
// for, and an off-screen picture is its clear colour, so flows that save
// screenshots run headless too; tests that need pixels link the software raster.

#include <cstdint>

#include "engine/render/DrawList.hpp"
#include "engine/render/IRenderer.hpp"

namespace vt::engine {

class RecordingRenderer final : public IRenderer {
public:
    void Draw(const DrawList& frame) override {
        _last = frame;
        ++_frames;
    }
    Image ReadPixels(RectInt pixels) override {
        ++_reads;
        return Image(pixels.width, pixels.height);
    }
    Image RenderToImage(const DrawList& list, int width, int height, Color clear) override {
        _offscreen = list;
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(value <= 0 ? 0 : value >= 1 ? 255 : value * 255 + 0.5F);
        };
        return Image(width, height, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    }
    const DrawList& LastFrame() const { return _last; }
    // The last list drawn off screen.
    const DrawList& LastOffscreen() const { return _offscreen; }
    std::int64_t FramesDrawn() const { return _frames; }
    // How many captures read the screen.
    std::int64_t PixelReads() const { return _reads; }

private:
    DrawList _last;
    DrawList _offscreen;
    std::int64_t _frames = 0;
    std::int64_t _reads = 0;
};

}  // namespace vt::engine
