#pragma once
// A field that names an asset by key ("sprites/rooms/deck"). The scene file's
// string is the key; the scene loads the asset with the file and holds it until
// it unloads. Remote references (portraits, ending pictures) load and release on
// demand.

#include <memory>
#include <string>

#include "engine/render/Sprite.hpp"

namespace vt::engine {

class AssetStore;

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string key, std::shared_ptr<const T> asset)
        : _key(std::move(key)), _asset(std::move(asset)) {}

    const std::string& Key() const { return _key; }
    const std::shared_ptr<const T>& Get() const { return _asset; }
    bool IsLoaded() const { return _asset != nullptr; }
    void Release() { _asset.reset(); }

private:
    std::string _key;
    std::shared_ptr<const T> _asset;
};

}  // namespace vt::engine
