#pragma once
// A picture loaded by the engine. Game code holds pictures only as shared handles
// and compares them by identity: two handles are the same picture when they point
// at the same object. A picture made at run time (a screenshot shown on a slot
// card) carries its pixels; one loaded from the content is found by its name.

#include <memory>
#include <string>

#include "engine/render/Image.hpp"

namespace vt::engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Image> image = nullptr;  // run-time pixels (null: the asset of `name`)

    // A fresh picture over pixels made at run time (the texture of an Image).
    static std::shared_ptr<const Sprite> FromImage(std::string name, Image image) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        sprite->image = std::make_shared<const Image>(std::move(image));
        return sprite;
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace vt::engine
