#pragma once
// A back end that draws a frame's list: the SDL renderer, or the recording one of
// headless runs and tests.

namespace vt::engine {

class DrawList;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace vt::engine
