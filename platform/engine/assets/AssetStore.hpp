#pragma once
// Pictures, data and scene files by key ("sprites/rooms/deck", "scenes/Daily.scene"),
// read through an IAssetSource and cached by key. A data key names the file
// key + ".json"; a picture key a ".png" or ".jpg" file. Cached pictures are
// shared handles: the cache keeps only weak references, so a picture nothing
// holds any more is freed (slot cards refreshed every ten seconds let go of their
// old pictures). A missing picture gets one warning and the magenta sprite.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/IAssetSource.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::engine {

class AssetStore {
public:
    explicit AssetStore(IAssetSource& source) : _source(source) {}

    IAssetSource& Source() const { return _source; }
    // The text of the data file of a key (key + ".json", else the key itself).
    std::optional<std::string> ReadText(std::string_view key) const;
    // The file a data key names, for warnings.
    std::string DataPath(std::string_view key) const;
    bool HasSprite(std::string_view key) const;
    // The picture of a key; the shared magenta sprite when there is none (with a
    // warning, unless the caller words its own).
    SpriteRef LoadSprite(std::string_view key, bool warnIfMissing = true);
    // The stand-in for a missing picture.
    SpriteRef MissingSprite();
    // Pictures alive now (held by someone), for tests of release.
    std::size_t LiveSpriteCount() const;

private:
    IAssetSource& _source;
    std::unordered_map<std::string, std::weak_ptr<const Sprite>> _sprites;
    SpriteRef _missing;
};

}  // namespace vt::engine
