#pragma once
// A picture loaded by the engine. Game code holds pictures only as shared handles
// and compares them by identity: two handles are the same picture when they point
// at the same object.

#include <memory>
#include <string>

namespace vt::engine {

struct Sprite {
    std::string name;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace vt::engine
