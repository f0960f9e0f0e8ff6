#pragma once
// A picture on screen that a localised widget fills.

#include "engine/Sprite.hpp"

namespace vt {

class IImageWidget {
public:
    virtual ~IImageWidget() = default;
    virtual void SetSprite(const engine::SpriteRef& sprite) = 0;
};

}  // namespace vt
