#pragma once
// The game's content as the shell wires it once for the run: the bundle cache
// in the data directory's content folder with the build's size limit, the
// storage download as the bundle provider, the content system over both, and
// the engine's asset source, which reads the files shipped with the game
// first and the cached bundles after them (it never downloads; the boot
// downloads what the "default" label covers before any scene needs it).
//
// Pictures loaded through the content system decode to engine images with the
// engine's codec; sounds and fonts load as their bytes (RawAsset), which the
// audio and text back ends decode themselves.
//
// The members refer to each other: the object is neither copied nor moved,
// and it must outlive the engine that reads through Source().

#include <chrono>
#include <filesystem>
#include <memory>

#include "content/BundleCache.hpp"
#include "content/ContentSystem.hpp"
#include "data/content/CustomAssetBundleProvider.hpp"
#include "engine/assets/ContentSource.hpp"
#include "engine/assets/DirectorySource.hpp"
#include "engine/assets/LayeredSource.hpp"
#include "settings/ServiceSettings.hpp"

namespace vt::engine {
class IImageCodec;
}

namespace vt {

class ShellContent {
public:
    // Bundles not used for this long are removed at boot.
    static constexpr std::chrono::seconds UnusedBundleAge{3600};

    ShellContent(http::IHttpClient& client, tasks::FrameScheduler& scheduler,
                 const INetworkReachability& network, const settings::ServiceSettings& settings,
                 const std::filesystem::path& dataDirectory, const std::filesystem::path& localFiles,
                 const engine::IImageCodec& codec);
    ShellContent(const ShellContent&) = delete;
    ShellContent& operator=(const ShellContent&) = delete;

    content::ContentSystem& Content() { return *_content; }
    std::shared_ptr<content::ContentSystem> SharedContent() { return _content; }
    content::BundleCache& Cache() { return _cache; }
    // The engine's asset source: local files, then cached bundles.
    engine::IAssetSource& Source() { return _layered; }

    // The boot's last step: cached bundles unused for an hour, or no longer in
    // the catalog, are removed.
    void TrimCache() { _content->TrimCache(UnusedBundleAge); }

private:
    content::BundleCache _cache;
    CustomAssetBundleProvider _provider;
    std::shared_ptr<content::ContentSystem> _content;
    engine::DirectorySource _local;
    engine::ContentSource _bundles;
    engine::LayeredSource _layered;
};

}  // namespace vt
