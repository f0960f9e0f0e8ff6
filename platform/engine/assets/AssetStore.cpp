/*
 * Resolves keys to files by trying suffixes on the source, and shares one Sprite object among all
 * holders of a key. A sprite made here carries only its key; no picture bytes are read.
 */
#include "engine/assets/AssetStore.hpp"

#include "log/Log.hpp"

namespace vt::engine {

std::optional<std::string> AssetStore::ReadText(std::string_view key) const {
    if (auto text = _source.Read(std::string(key) + ".json")) {
        return text;
    }
    return _source.Read(key);
}

std::string AssetStore::DataPath(std::string_view key) const {
    const std::string json = std::string(key) + ".json";
    // Matches ReadText's preference for ".json". When neither file exists it still returns the
    // ".json" name, so a warning has a path to show.
    return _source.Exists(key) && !_source.Exists(json) ? std::string(key) : json;
}

bool AssetStore::HasSprite(std::string_view key) const {
    const std::string base(key);
    return _source.Exists(base + ".png") || _source.Exists(base + ".jpg") || _source.Exists(base);
}

SpriteRef AssetStore::LoadSprite(std::string_view key, bool warnIfMissing) {
    const std::string name(key);
    if (auto found = _sprites.find(name); found != _sprites.end()) {
        // An expired entry falls through and is overwritten below.
        if (SpriteRef live = found->second.lock()) {
            return live;
        }
    }
    if (!HasSprite(key)) {
        if (warnIfMissing) {
            log::Warning("Asset '{}' not found; drawing the missing-picture sprite", name);
        }
        return MissingSprite();
    }
    auto sprite = std::make_shared<const Sprite>(Sprite{name});
    _sprites[name] = sprite;
    return sprite;
}

SpriteRef AssetStore::MissingSprite() {
    if (!_missing) {
        _missing = std::make_shared<const Sprite>(Sprite{"missing"});
    }
    return _missing;
}

std::size_t AssetStore::LiveSpriteCount() const {
    std::size_t count = 0;
    for (const auto& [key, sprite] : _sprites) {
        // Expired entries stay in the map, so its size would overstate the count.
        count += sprite.expired() ? 0 : 1;
    }
    return count;
}

}  // namespace vt::engine
