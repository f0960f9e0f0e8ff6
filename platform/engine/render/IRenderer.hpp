#pragma once
// A back end that draws a frame's list: the SDL renderer, or the recording one of
// headless runs and tests. Besides drawing the screen it reads back what it drew
// (screen captures, at the end of the frame, before present) and draws a list
// into a picture of its own size off screen (one camera alone, resized pictures).

#include "engine/math/RectInt.hpp"
#include "engine/render/Image.hpp"

namespace vt::engine {

class DrawList;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Draw(const DrawList& frame) = 0;
    // The pixels of the frame just drawn inside `pixels` (screen pixels, origin
    // lower left, already clipped to the screen), rows top first.
    virtual Image ReadPixels(RectInt pixels) = 0;
    // The list drawn into a fresh width x height picture (its rectangles are in
    // that picture's pixels, origin lower left), cleared to `clear`.
    virtual Image RenderToImage(const DrawList& list, int width, int height, Color clear) = 0;
};

}  // namespace vt::engine
