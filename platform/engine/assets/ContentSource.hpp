#pragma once
// The asset store's files out of the content system's cached bundles, by the
// path an entry has in its bundle ("scenes/Daily.scene.json", the same path
// the directory source reads under content/build). Reads never download: a
// file whose bundle is not cached yet does not exist here, so the boot
// downloads the "default" label before the engine loads what is remote.
//
// A bundle read from stays open (reading one sprite must not read its whole
// bundle file again for the next); ReleaseBundles lets them go, so the cache
// may trim them. Put it behind the directory source of the local files
// (LayeredSource), which the boot reads before any download.

#include <map>
#include <memory>
#include <string>

#include "content/ContentSystem.hpp"
#include "engine/assets/IAssetSource.hpp"

namespace vt::engine {

class ContentSource final : public IAssetSource {
public:
    explicit ContentSource(content::ContentSystem& system) : _system(system) {}

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    void ReleaseBundles() { _open.clear(); }
    std::size_t OpenBundleCount() const { return _open.size(); }

private:
    content::ContentSystem& _system;
    mutable std::map<std::string, std::shared_ptr<const void>, std::less<>> _open;
};

}  // namespace vt::engine
