#pragma once
// Pixels in memory: RGBA, 8 bits a channel, rows stored top row first (the order
// of image files and of the renderers' read-back). Captures, decoded pictures and
// run-time textures are Images; the codec turns them into JPEG or PNG bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Math.hpp"

namespace vt::engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    // A picture of one colour (opaque black unless told).
    Image(int w, int h, std::uint8_t r = 0, std::uint8_t g = 0, std::uint8_t b = 0, std::uint8_t a = 255)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h) {
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = a;
        }
    }

    // A picture whose pixels are all zero (transparent black), made without a
    // per-pixel pass: for buffers that are written over at once (read-backs).
    static Image Zeroed(int w, int h) {
        Image image;
        image.width = w < 0 ? 0 : w;
        image.height = h < 0 ? 0 : h;
        image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
        return image;
    }

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::size_t Stride() const { return static_cast<std::size_t>(width) * 4; }
    // The first byte of the pixel at column x of row y (row 0 at the top).
    std::uint8_t* At(int x, int y) { return pixels.data() + static_cast<std::size_t>(y) * Stride() + x * 4; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * Stride() + x * 4;
    }
};

}  // namespace vt::engine
