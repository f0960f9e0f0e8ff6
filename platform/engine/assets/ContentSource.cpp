/*
 * Answers reads from cached bundles and holds on to each bundle it has read from.
 */
#include "engine/assets/ContentSource.hpp"

namespace vt::engine {

bool ContentSource::Exists(std::string_view path) const {
    return _system.IsCacheReady() && _system.HasCachedEntry(path);
}

std::optional<std::string> ContentSource::Read(std::string_view path) const {
    std::optional<content::ContentSystem::CachedEntry> entry = _system.ReadCachedEntry(path);
    if (!entry) {
        return std::nullopt;
    }
    // Keyed by bundle name, so many reads from one bundle keep a single entry.
    _open.insert_or_assign(entry->bundleName, std::move(entry->bundle));
    return std::string(entry->bytes.begin(), entry->bytes.end());
}

}  // namespace vt::engine
