/*
 * Resizes a picture by blending, for each target pixel, the four source pixels around its centre,
 * weighted by distance.
 */
#include "engine/render/Texture2dExtensions.hpp"

#include <algorithm>
#include <cmath>

namespace vt::engine {

Image Texture2dExtensions::GetResized(const Image& texture, int width, int height) {
    if (width < 1 || height < 1) {
        return {};
    }
    Image target(width, height, 0, 0, 0, 0);
    // An empty source gives a fully transparent picture of the asked size; the clamps below need
    // at least one source pixel.
    if (texture.IsEmpty()) {
        return target;
    }
    const float scaleX = static_cast<float>(texture.width) / static_cast<float>(width);
    const float scaleY = static_cast<float>(texture.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Pixel centres are matched, so halving a height of 4 puts target row 0 at 0.5 * 2 - 0.5 =
        // 0.5, midway between rows 0 and 1. Doubling a height of 2 gives -0.25 for row 0, which
        // the clamp moves to 0.
        const float sourceY = std::clamp((static_cast<float>(y) + 0.5F) * scaleY - 0.5F, 0.0F,
                                         static_cast<float>(texture.height - 1));
        const int y0 = static_cast<int>(sourceY);
        const int y1 = std::min(y0 + 1, texture.height - 1);
        const float fy = sourceY - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sourceX = std::clamp((static_cast<float>(x) + 0.5F) * scaleX - 0.5F, 0.0F,
                                             static_cast<float>(texture.width - 1));
            const int x0 = static_cast<int>(sourceX);
            const int x1 = std::min(x0 + 1, texture.width - 1);
            const float fx = sourceX - static_cast<float>(x0);
            std::uint8_t* out = target.At(x, y);
            for (int c = 0; c < 4; ++c) {
                const float top = texture.At(x0, y0)[c] * (1 - fx) + texture.At(x1, y0)[c] * fx;
                const float bottom = texture.At(x0, y1)[c] * (1 - fx) + texture.At(x1, y1)[c] * fx;
                out[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return target;
}

}  // namespace vt::engine
