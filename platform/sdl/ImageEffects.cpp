/*
 * Changes the pixels of a picture in place, one effect command at a time. Apply picks the effect
 * by its kind and unpacks the command's values and colour into that effect's parameters. Depth of
 * field and bloom share BoxBlur, which runs BlurLine over every row and then every column. The
 * work is done in bytes, four to a pixel, and ToByte brings computed colours back into range.
 */
#include "sdl/ImageEffects.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/PostProcessProfile.hpp"
#include "engine/render/Texture2dExtensions.hpp"

namespace vt::sdl {
namespace {

std::uint8_t ToByte(float value) {
    // Clamping comes first so that adding 0.5 rounds without wrapping: 254.7 becomes 255, and 300
    // becomes 255.5, cut to 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 255.0F) + 0.5F);
}

// One pass of a running-sum box blur along rows (step 4) or columns (step stride).
void BlurLine(std::uint8_t* first, int count, std::size_t step, int radius, std::vector<int>& scratch) {
    // The sums wait in scratch because the line is overwritten in place; writing results at once
    // would feed blurred values into later sums.
    scratch.assign(static_cast<std::size_t>(count) * 4, 0);
    const int window = 2 * radius + 1;
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            // Positions outside the line repeat its end pixel. For 10, 40, 70 and radius 1 the
            // first sum is 10 + 10 + 40 = 60.
            sum += first[static_cast<std::size_t>(std::clamp(i, 0, count - 1)) * step + c];
        }
        for (int i = 0; i < count; ++i) {
            scratch[static_cast<std::size_t>(i) * 4 + c] = sum;
            const int leaving = std::clamp(i - radius, 0, count - 1);
            const int entering = std::clamp(i + radius + 1, 0, count - 1);
            // The window moves one pixel by one addition and one subtraction, so the cost does not
            // grow with the radius. In the example the sums go 60, 120, 180.
            sum += first[static_cast<std::size_t>(entering) * step + c] -
                   first[static_cast<std::size_t>(leaving) * step + c];
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) {
            // Adding half the window rounds to nearest: with window 3, the sums 60, 120 and 180
            // give 20, 40 and 60.
            first[static_cast<std::size_t>(i) * step + c] =
                static_cast<std::uint8_t>((scratch[static_cast<std::size_t>(i) * 4 + c] + window / 2) / window);
        }
    }
}

}  // namespace

void ImageEffects::Apply(const engine::DrawCommand& effect, engine::Image& picture) {
    switch (effect.effect) {
        case engine::EffectKind::DepthOfField:
            DepthOfField(picture, effect.values.x);
            break;
        case engine::EffectKind::ColorGrading:
            ColorGrading(picture, effect.color);
            break;
        case engine::EffectKind::Bloom:
            Bloom(picture, effect.values.x, effect.values.y);
            break;
        case engine::EffectKind::Vignette:
            Vignette(picture, effect.color, effect.values.x);
            break;
        case engine::EffectKind::None:
            break;
    }
}

void ImageEffects::BoxBlur(engine::Image& picture, int radius) {
    if (radius <= 0 || picture.IsEmpty()) {
        return;
    }
    std::vector<int> scratch;
    for (int y = 0; y < picture.height; ++y) {
        BlurLine(picture.At(0, y), picture.width, 4, radius, scratch);
    }
    // The columns run over the rows' results, so together the two passes average a square of
    // pixels.
    for (int x = 0; x < picture.width; ++x) {
        BlurLine(picture.At(x, 0), picture.height, picture.Stride(), radius, scratch);
    }
}

void ImageEffects::DepthOfField(engine::Image& picture, float focusDistance) {
    engine::DepthOfField field;
    field.focusDistance = focusDistance;
    // Up to 8 pixels of blur at the nearest focus; two box passes look round enough.
    const int radius = static_cast<int>(std::lround(field.BlurAmount() * 4));
    // A blur amount of 0.1 gives 0.4, rounded to radius 0, and both calls then return at once.
    BoxBlur(picture, radius);
    BoxBlur(picture, radius);
}

void ImageEffects::ColorGrading(engine::Image& picture, engine::Color filter) {
    // A negative factor counts as 0. With 1.5, a channel of 200 becomes 300 and ToByte stops it at
    // 255; alpha is left alone.
    const float factors[3] = {std::max(0.0F, filter.r), std::max(0.0F, filter.g), std::max(0.0F, filter.b)};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            picture.pixels[i + c] = ToByte(picture.pixels[i + c] * factors[c]);
        }
    }
}

void ImageEffects::Bloom(engine::Image& picture, float intensity, float threshold) {
    if (intensity <= 0 || picture.IsEmpty()) {
        return;
    }
    // The bright parts, from a quarter-size copy (cheap to blur wide).
    const int smallWidth = std::max(1, picture.width / 4);
    // A side shorter than 4 pixels would divide to 0, so one pixel is the least.
    const int smallHeight = std::max(1, picture.height / 4);
    engine::Image bright = engine::Texture2dExtensions::GetResized(picture, smallWidth, smallHeight);
    const float cut = std::max(0.0F, threshold) * 255.0F;
    for (std::size_t i = 0; i < bright.pixels.size(); i += 4) {
        const float luminance =
            0.2126F * bright.pixels[i] + 0.7152F * bright.pixels[i + 1] + 0.0722F * bright.pixels[i + 2];
        // Keeps the share of the light above the cut, scaling all three channels alike so the hue
        // stays. With threshold 0.8 the cut is 204, and a grey of 230 keeps 26 / 230, which leaves
        // 26.
        const float keep = luminance > cut && luminance > 0 ? (luminance - cut) / luminance : 0;
        for (int c = 0; c < 3; ++c) {
            bright.pixels[i + c] = ToByte(bright.pixels[i + c] * keep);
        }
    }
    BoxBlur(bright, 2);
    BoxBlur(bright, 2);
    // Back at full size, the glow has the same pixel indices as the picture.
    const engine::Image glow = engine::Texture2dExtensions::GetResized(bright, picture.width, picture.height);
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            picture.pixels[i + c] = ToByte(picture.pixels[i + c] + glow.pixels[i + c] * intensity);
        }
    }
}

void ImageEffects::Vignette(engine::Image& picture, engine::Color color, float intensity) {
    intensity = std::clamp(intensity, 0.0F, 1.0F);
    if (intensity <= 0 || picture.IsEmpty()) {
        return;
    }
    const float target[3] = {color.r * 255, color.g * 255, color.b * 255};
    const float halfWidth = picture.width / 2.0F;
    const float halfHeight = picture.height / 2.0F;
    // The darkening starts at (1 - intensity) of the way to the corners.
    const float inner = 1 - intensity;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Measured from pixel centres so both sides match: in a picture 4 wide, x = 0 gives
            // -0.75 and x = 3 gives 0.75.
            const float dx = (x + 0.5F - halfWidth) / halfWidth;
            const float dy = (y + 0.5F - halfHeight) / halfHeight;
            // Dividing by the square root of 2 puts the corners at 1, whatever the picture's
            // shape.
            const float distance = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0F);
            float t = std::clamp((distance - inner) / std::max(intensity, 1e-3F), 0.0F, 1.0F);
            // Smooths the ramp at both ends, then scales it by the intensity. With intensity 0.4
            // and distance 0.8, t is 0.2 / 0.4 = 0.5, stays 0.5 after smoothing and ends as 0.2, a
            // fifth of the way to the colour.
            t = t * t * (3 - 2 * t) * intensity;
            std::uint8_t* pixel = picture.At(x, y);
            for (int c = 0; c < 3; ++c) {
                pixel[c] = ToByte(pixel[c] + (target[c] - pixel[c]) * t);
            }
        }
    }
}

}  // namespace vt::sdl
