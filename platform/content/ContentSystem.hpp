#pragma once
// The remote content system: the catalog, the downloads and the typed loads of
// assets out of cached bundles.
//
// - InitializeAsync fetches the catalog through the provider and keeps the last
//   good copy in the cache folder; when the fetch fails and a copy exists, the
//   copy is used with a warning, so a start offline with a complete cache plays
//   on. Every other call first awaits the initialisation (starting it when
//   nobody has), and a failed one is tried again by the next call.
// - GetDownloadSizeAsync and DownloadDependenciesAsync take an asset key or a
//   label ("default" covers what the boot needs) and work on its bundles and
//   their dependencies that are not cached yet. At most four downloads run at
//   once, and two loads of one bundle share a single download.
// - LoadAssetAsync<T> loads an asset by key as type T through the decoder of
//   its kind for T (the text kinds are built in, see TextAssets.hpp; pictures,
//   sounds and fonts are decoded by what the engine registers). A key
//   "name[sub]" loads the entry `sub` of the folder asset `name`, or hands
//   `sub` to the decoder of a plain asset as the sub-asset to pick. Failures
//   are ContentError with the texts "Unable to load asset of type {0} from
//   location {1}." and "Invalid index format in internal id {0}".
// - The handle of a loaded asset keeps its bundle (and the bundle's
//   dependencies) open; TrimCache removes what nothing holds.
//
// Main thread only. The system must outlive every flow it started.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "content/AssetHandle.hpp"
#include "content/AssetKind.hpp"
#include "content/BundleCache.hpp"
#include "content/Catalog.hpp"
#include "content/IBundleProvider.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::content {

// The system clock, replaceable in tests: cache stamps are days apart, not frames.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

// A readable name of a type, for the load failure's text.
std::string DescribeType(const std::type_info& type);

class ContentSystem {
public:
    static constexpr int MaxParallelDownloads = 4;

    ContentSystem(tasks::FrameScheduler& scheduler, IBundleProvider& provider, BundleCache& cache,
                  WallClock now = [] { return std::chrono::system_clock::now(); });
    ContentSystem(const ContentSystem&) = delete;
    ContentSystem& operator=(const ContentSystem&) = delete;

    tasks::Task<> InitializeAsync(tasks::CancellationToken token = {});
    // The bytes still to download for a key or a label.
    tasks::Task<std::uint64_t> GetDownloadSizeAsync(std::string_view keyOrLabel);
    tasks::Task<> DownloadDependenciesAsync(std::string_view keyOrLabel,
                                            tasks::CancellationToken token = {});

    template <typename T>
    tasks::Task<AssetHandle<T>> LoadAssetAsync(std::string_view key,
                                               tasks::CancellationToken token = {}) {
        std::string owned(key);
        const std::type_index type(typeid(T));
        std::string typeName = DescribeType(typeid(T));
        tasks::Task<Loaded> load = LoadErasedAsync(std::move(owned), type, std::move(typeName), token);
        Loaded loaded = co_await load;
        co_return AssetHandle<T>(std::static_pointer_cast<const T>(std::move(loaded.asset)),
                                 std::move(loaded.lease), std::move(loaded.key));
    }

    // Every asset of a key or a label that can be loaded as T, in catalog order.
    template <typename T>
    tasks::Task<std::vector<AssetHandle<T>>> LoadAssetsAsync(std::string_view keyOrLabel,
                                                             tasks::CancellationToken token = {}) {
        std::string owned(keyOrLabel);
        tasks::Task<std::vector<std::string>> listing = KeysForTypeAsync(owned, typeid(T), token);
        const std::vector<std::string> keys = co_await listing;
        std::vector<AssetHandle<T>> handles;
        for (const std::string& key : keys) {
            tasks::Task<AssetHandle<T>> load = LoadAssetAsync<T>(key, token);
            handles.push_back(co_await load);
        }
        co_return handles;
    }

    // Registers how assets of a kind become a T; replaces an earlier one. The
    // decoder answers null (or throws) for bytes it cannot read.
    template <typename T>
    void RegisterDecoder(AssetKind kind,
                         std::function<std::shared_ptr<const T>(std::span<const std::uint8_t>,
                                                                std::string_view name)>
                             decoder) {
        _decoders.insert_or_assign(
            DecoderKey{kind, std::type_index(typeid(T))},
            [decoder = std::move(decoder)](std::span<const std::uint8_t> bytes,
                                           std::string_view name) -> std::shared_ptr<const void> {
                return decoder(bytes, name);
            });
    }

    // Removes the cached bundles nothing holds that were not used for
    // `unusedFor`, or that the current catalog no longer lists.
    void TrimCache(std::chrono::seconds unusedFor);
    // The catalog is known (downloaded or from the cache's copy).
    bool IsCacheReady() const { return _state == State::Ready; }
    const Catalog& CurrentCatalog() const { return _catalog; }
    // A zip entry read straight out of a cached bundle, by its path in the
    // bundle: never downloads (the engine's asset source reads this way).
    struct CachedEntry {
        std::vector<std::uint8_t> bytes;
        std::string bundleName;
        // Keeps the bundle open while held.
        std::shared_ptr<const void> bundle;
    };
    // Some asset of the catalog has this entry and its bundle is cached.
    bool HasCachedEntry(std::string_view entry) const;
    // Nothing when no asset has this entry, its bundle is not cached, or the
    // entry cannot be read (with a warning).
    std::optional<CachedEntry> ReadCachedEntry(std::string_view entry);

    // Bytes received by the downloads running now, and their expected total.
    std::pair<std::uint64_t, std::uint64_t> DownloadProgress() const;

private:
    enum class State { NotStarted, Running, Ready };
    using Decoder = std::function<std::shared_ptr<const void>(std::span<const std::uint8_t>,
                                                              std::string_view)>;
    struct DecoderKey {
        AssetKind kind;
        std::type_index type;
        friend bool operator<(const DecoderKey& a, const DecoderKey& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.type < b.type;
        }
    };
    struct Loaded {
        std::shared_ptr<const void> asset;
        std::shared_ptr<const void> lease;
        std::string key;
    };
    struct Download {
        tasks::TaskCompletionSource<> done;
        std::shared_ptr<http::TransferProgress> progress;
        std::uint64_t size = 0;
    };

    tasks::Task<Loaded> LoadErasedAsync(std::string key, std::type_index type, std::string typeName,
                                        tasks::CancellationToken token);
    tasks::Task<std::vector<std::string>> KeysForTypeAsync(std::string keyOrLabel,
                                                           std::type_index type,
                                                           tasks::CancellationToken token);
    tasks::Task<Catalog> LoadCatalogAsync(tasks::CancellationToken token);
    // Downloads the bundle unless it is cached; shares a running download.
    tasks::Task<> EnsureCachedAsync(BundleEntry bundle, tasks::CancellationToken token);
    // The bundle and its dependencies, cached and opened.
    struct Acquired {
        std::shared_ptr<const ZipBundle> main;
        std::shared_ptr<const void> lease;
    };
    tasks::Task<Acquired> AcquireAsync(BundleEntry bundle, tasks::CancellationToken token);
    void RegisterBuiltinDecoders();

    tasks::FrameScheduler& _scheduler;
    IBundleProvider& _provider;
    BundleCache& _cache;
    WallClock _now;
    State _state = State::NotStarted;
    std::shared_ptr<tasks::TaskCompletionSource<>> _initialized;
    Catalog _catalog;
    // The bundle of each asset's entry path.
    std::map<std::string, std::string, std::less<>> _bundleOfEntry;
    std::map<DecoderKey, Decoder> _decoders;
    std::map<std::string, std::shared_ptr<Download>, std::less<>> _downloads;
    int _activeDownloads = 0;
};

}  // namespace vt::content
