#pragma once
// The image effects of a camera, applied to its picture once the camera's
// sprites and particles are drawn: depth of field (a blur growing as the focus
// distance falls), colour grading (a colour filter; above 1 brightens), bloom
// (the parts brighter than the threshold, blurred from a quarter-size copy and
// added back at the intensity) and a vignette (the edges drawn towards a colour).
// They work on the pixels read back from the target, so the window and the
// software raster show the same picture.

#include "engine/render/DrawCommand.hpp"
#include "engine/render/Image.hpp"

namespace vt::sdl {

class ImageEffects {
public:
    // Applies one effect command to the picture of its viewport.
    static void Apply(const engine::DrawCommand& effect, engine::Image& picture);

    static void DepthOfField(engine::Image& picture, float focusDistance);
    static void ColorGrading(engine::Image& picture, engine::Color filter);
    static void Bloom(engine::Image& picture, float intensity, float threshold);
    static void Vignette(engine::Image& picture, engine::Color color, float intensity);
    // A box blur of the given radius in pixels (separable, edges clamped).
    static void BoxBlur(engine::Image& picture, int radius);
};

}  // namespace vt::sdl
