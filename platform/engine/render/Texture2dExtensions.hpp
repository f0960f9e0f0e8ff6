#pragma once
// Helpers over the engine's pictures.

#include "engine/render/Image.hpp"

namespace vt::engine {

class Texture2dExtensions {
public:
    // The picture drawn into a temporary target of width x height with linear
    // filtering (each target pixel samples the source at its centre) and read
    // back as a new picture of that size. A size below 1 gives an empty picture.
    static Image GetResized(const Image& texture, int width, int height);
};

}  // namespace vt::engine
