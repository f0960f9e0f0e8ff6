/*
 * Wires the run's content system over its cache and provider, and teaches it to turn image bytes
 * into engine images through the codec.
 */
#include "views/shell/ShellContent.hpp"

#include <string_view>

#include "content/AssetKind.hpp"
#include "engine/render/IImageCodec.hpp"
#include "engine/render/Image.hpp"
#include "data/io/DataFileLayout.hpp"

namespace vt {

// Members are built in their declaration order, not the order of this list, so `_cache` and
// `_provider` must stay declared before `_content`, and `_local` and `_bundles` before `_layered`.
ShellContent::ShellContent(http::IHttpClient& client, tasks::FrameScheduler& scheduler,
                           const INetworkReachability& network, const settings::ServiceSettings& settings,
                           const std::filesystem::path& dataDirectory, const std::filesystem::path& localFiles,
                           const engine::IImageCodec& codec)
    : _cache(DataFileLayout::ContentCacheDirectory(dataDirectory), settings.content.cacheMaxBytes),
      _provider(client, scheduler, network, settings.storage),
      _content(std::make_shared<content::ContentSystem>(scheduler, _provider, _cache)),
      _local(localFiles),
      _bundles(*_content),
      _layered({&_local, &_bundles}) {
    // The decoder holds the codec by reference, so the codec must outlive each holder of the
    // pointer from SharedContent() that still loads pictures.
    _content->RegisterDecoder<engine::Image>(
        content::AssetKind::Image,
        [&codec](std::span<const std::uint8_t> bytes, std::string_view name) -> std::shared_ptr<const engine::Image> {
            std::optional<engine::Image> image = codec.Decode(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
            // Bytes the codec can't decode give a null picture, not an exception.
            if (!image) {
                return nullptr;
            }
            return std::make_shared<const engine::Image>(std::move(*image));
        });
}

}  // namespace vt
