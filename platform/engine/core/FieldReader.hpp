#pragma once
// What a field codec may ask of the scene load while it reads one field: warn
// about the field (the warning names file, object and field), resolve "#id",
// "#id/Type" and "#id/Type:Method" references among the objects of the same file,
// and load assets, which the scene then holds.

#include <memory>
#include <string_view>

#include "engine/core/HandlerList.hpp"

namespace vt::engine {

class AssetStore;
class Component;
class GameObject;

class FieldReader {
public:
    virtual ~FieldReader() = default;
    // One warning about the field being read, then the codec's fallback.
    virtual void Warn(std::string_view problem) = 0;
    // The object of "#id"; null (after a warning) when it dangles.
    virtual GameObject* ResolveObject(std::string_view reference) = 0;
    // The component of "#id/Type"; null (after a warning) when it dangles.
    virtual std::shared_ptr<Component> ResolveComponent(std::string_view reference) = 0;
    // The call of "#id/Type:Method"; empty (after a warning) when it dangles.
    virtual HandlerList::Call ResolveHandler(std::string_view reference) = 0;
    virtual AssetStore& Assets() = 0;
    virtual void Hold(std::shared_ptr<const void> asset) = 0;
};

}  // namespace vt::engine
