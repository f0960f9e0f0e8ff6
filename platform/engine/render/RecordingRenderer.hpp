#pragma once
// The headless back end: keeps a copy of each frame's draw list, the very list
// the SDL back end would draw, so a test of the list tests what the player sees.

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
    const DrawList& LastFrame() const { return _last; }
    std::int64_t FramesDrawn() const { return _frames; }

private:
    DrawList _last;
    std::int64_t _frames = 0;
};

}  // namespace vt::engine
