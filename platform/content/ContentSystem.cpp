/*
 * Serves assets by key out of zip bundles, downloading what the cache lacks. The asynchronous
 * operations on keys and labels first await InitializeAsync, which fills the catalog once. A load
 * then passes from LoadErasedAsync to AcquireAsync, which has EnsureCachedAsync fetch each needed
 * bundle and opens it from the cache, and ends in the decoder registered for the asset's kind and
 * the requested type. Callers that want the same bundle at once share one entry in the table of
 * running downloads. The synchronous methods work only with what is already there and start no
 * download.
 */
#include "content/ContentSystem.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "content/TextAssets.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/WhenAll.hpp"

namespace vt::content {
namespace {

// Borrows the bytes without copying them, so the buffer must outlive the view.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The UTF-8 text of a text asset without its byte-order mark; throws for
// bytes that are no UTF-8.
std::string TextOf(std::span<const std::uint8_t> bytes) {
    std::string_view text = AsText(bytes);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    if (!IsValidUtf8(text)) {
        throw ContentError("the text is no UTF-8");
    }
    return std::string(text);
}

std::string UnableToLoad(std::string_view typeName, std::string_view location) {
    return "Unable to load asset of type " + std::string(typeName) + " from location " +
           std::string(location) + ".";
}

// What keeps a loaded asset's bundles open: the bundle and its dependencies.
struct BundleLease {
    std::vector<std::shared_ptr<const ZipBundle>> bundles;
};

// The key "name[sub]" split; no sub for a plain key. A "[" at the very start
// is part of a plain name.
struct ParsedKey {
    std::string name;
    std::optional<std::string> sub;
};

// Splits at the last "[" and the last "]": "ui/icons[play]" gives the name "ui/icons" and the sub
// "play". "ui/icons[play" throws. "ui/icons[]" gives an empty sub, which is not the same as none.
// Catalog keys cannot contain brackets, so the syntax never hides a real key.
ParsedKey ParseKey(const std::string& key) {
    const std::size_t open = key.rfind('[');
    if (open == std::string::npos || open == 0) {
        return {key, std::nullopt};
    }
    const std::size_t close = key.rfind(']');
    if (close == std::string::npos || close < open) {
        throw ContentError("Invalid index format in internal id " + key);
    }
    return {key.substr(0, open), key.substr(open + 1, close - open - 1)};
}

}  // namespace

std::string DescribeType(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the name is null and the raw type name is used; free accepts the null.
    std::string text = status == 0 && name != nullptr ? std::string(name) : std::string(type.name());
    std::free(name);  // NOLINT: the demangler's buffer is malloc'd
    return text;
}

ContentSystem::ContentSystem(tasks::FrameScheduler& scheduler, IBundleProvider& provider,
                             BundleCache& cache, WallClock now)
    : _scheduler(scheduler), _provider(provider), _cache(cache), _now(std::move(now)) {
    RegisterBuiltinDecoders();
}

// Decoders are found by the pair of kind and type, so one asset can be read in several ways: a
// chapter as TextAsset, ChapterAsset or RawAsset. Images, sounds and fonts get only the raw form
// here; any other type for them needs its own registration.
void ContentSystem::RegisterBuiltinDecoders() {
    for (const AssetKind kind : {AssetKind::Text, AssetKind::Chapter, AssetKind::Table, AssetKind::Scene}) {
        RegisterDecoder<TextAsset>(kind, [](std::span<const std::uint8_t> bytes, std::string_view) {
            return std::make_shared<const TextAsset>(TextAsset{TextOf(bytes)});
        });
    }
    RegisterDecoder<ChapterAsset>(AssetKind::Chapter,
                                  [](std::span<const std::uint8_t> bytes, std::string_view) {
                                      return std::make_shared<const ChapterAsset>(
                                          ChapterAsset{TextOf(bytes)});
                                  });
    RegisterDecoder<TableAsset>(AssetKind::Table,
                                [](std::span<const std::uint8_t> bytes, std::string_view) {
                                    return std::make_shared<const TableAsset>(
                                        TableAsset{TextOf(bytes)});
                                });
    RegisterDecoder<SceneFile>(AssetKind::Scene, [](std::span<const std::uint8_t> bytes,
                                                    std::string_view) {
        // Parsed without exceptions, so that bad JSON leaves as a ContentError, which
        // LoadErasedAsync logs before it reports the failed load.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(TextOf(bytes), nullptr, false);
        if (json.is_discarded()) {
            throw ContentError("the scene file is no JSON");
        }
        return std::make_shared<const SceneFile>(SceneFile{std::move(json)});
    });
    for (const AssetKind kind : {AssetKind::Text, AssetKind::Chapter, AssetKind::Table,
                                 AssetKind::Scene, AssetKind::Image, AssetKind::Sound,
                                 AssetKind::Font}) {
        RegisterDecoder<RawAsset>(kind, [](std::span<const std::uint8_t> bytes, std::string_view) {
            return std::make_shared<const RawAsset>(
                RawAsset{std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
        });
    }
}

// Loads the catalog once however many callers ask. The first caller does the work, those arriving
// meanwhile wait for its result or its exception, and after a failure the next call starts afresh.
tasks::Task<> ContentSystem::InitializeAsync(tasks::CancellationToken token) {
    if (_state == State::Ready) {
        co_return;
    }
    if (_state == State::Running) {
        // Keep the source alive across the wait: a failed start replaces it.
        const std::shared_ptr<tasks::TaskCompletionSource<>> running = _initialized;
        tasks::Task<> wait = running->Task();
        co_await wait;
        co_return;
    }
    _state = State::Running;
    // The local pointer keeps the source alive while it is completed, even if a retry has put a
    // new one into the member.
    const auto initialized = std::make_shared<tasks::TaskCompletionSource<>>();
    _initialized = initialized;
    std::exception_ptr failure;
    try {
        tasks::Task<Catalog> load = LoadCatalogAsync(token);
        _catalog = co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Reset before the waiters are told, so that one that tries again at once starts a new
        // load instead of waiting for the failed one.
        _state = State::NotStarted;
        initialized->SetException(failure);
        std::rethrow_exception(failure);
    }
    // HasCachedEntry and ReadCachedEntry look entries up by their name in the bundle, without an
    // asset key. The table is filled before the state turns Ready and the waiters are released.
    _bundleOfEntry.clear();
    for (const AssetEntry& asset : _catalog.Assets()) {
        _bundleOfEntry.emplace(asset.entry, asset.bundle);
    }
    _state = State::Ready;
    initialized->SetResult();
}

// Tries the provider first and falls back to the copy on the device, so a start without a network
// works once a catalog has been stored.
tasks::Task<Catalog> ContentSystem::LoadCatalogAsync(tasks::CancellationToken token) {
    std::string reason;
    try {
        tasks::Task<std::vector<std::uint8_t>> fetch = _provider.ProvideCatalogAsync(token);
        const std::vector<std::uint8_t> bytes = co_await fetch;
        // Parsed before it is stored: a damaged download throws here and cannot overwrite a good
        // copy.
        Catalog catalog = Catalog::Parse(AsText(bytes));
        try {
            _cache.WriteCatalogCopy(bytes);
        } catch (const std::filesystem::filesystem_error& error) {
            // A full or read-only disk costs only the fallback for a later start; the catalog just
            // parsed is still used.
            log::Warning("The content catalog cannot be kept on the device: {}", error.what());
        }
        co_return catalog;
    } catch (const tasks::OperationCanceledException&) {
        // A cancelled start must end as cancelled; in the handler below it would count as a failed
        // download and continue with the stored copy.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    if (const std::optional<std::vector<std::uint8_t>> copy = _cache.ReadCatalogCopy()) {
        try {
            Catalog catalog = Catalog::Parse(AsText(*copy));
            log::Warning("The content catalog could not be downloaded; the copy kept on the "
                         "device is used. {}",
                         reason);
            co_return catalog;
        } catch (const CatalogError& damaged) {
            log::Warning("The content catalog kept on the device cannot be read: {}",
                         damaged.what());
        }
    }
    // Reports why the download failed, also when a damaged copy was found; the damage itself
    // appears only in the log.
    throw ContentError("The content catalog could not be downloaded. " + reason);
}

tasks::Task<std::uint64_t> ContentSystem::GetDownloadSizeAsync(std::string_view keyOrLabel) {
    // The view's text may be gone once the coroutine has been suspended, so it is copied before
    // the first await.
    const std::string owned(keyOrLabel);
    tasks::Task<> init = InitializeAsync();
    co_await init;
    std::uint64_t size = 0;
    // Counts only what the cache lacks: with "chapters" (48213 bytes) missing and its dependency
    // cached, the result is 48213. A bundle still being downloaded counts in full, and an unknown
    // key gives 0.
    for (const BundleEntry* bundle : _catalog.BundlesFor(owned)) {
        if (!_cache.Contains(bundle->hash)) {
            size += bundle->size;
        }
    }
    co_return size;
}

tasks::Task<> ContentSystem::DownloadDependenciesAsync(std::string_view keyOrLabel,
                                                       tasks::CancellationToken token) {
    const std::string owned(keyOrLabel);
    tasks::Task<> init = InitializeAsync(token);
    co_await init;
    std::vector<BundleEntry> bundles;
    for (const BundleEntry* bundle : _catalog.BundlesFor(owned)) {
        bundles.push_back(*bundle);
    }
    // An unknown key or label is only worth a warning here, whereas LoadErasedAsync throws for an
    // unknown key.
    if (bundles.empty()) {
        log::Warning("No content bundle is known by the key or label {}", owned);
        co_return;
    }
    std::vector<tasks::Task<>> downloads;
    for (BundleEntry& bundle : bundles) {
        // Each task gets its own copy of the entry. All are passed on together, and
        // EnsureCachedAsync limits how many transfer at once.
        downloads.push_back(EnsureCachedAsync(std::move(bundle), token));
    }
    tasks::Task<> all = tasks::WhenAll(std::move(downloads));
    co_await all;
}

// Returns once the bundle is in the cache, by one of three ways: it is there already, a running
// download of the same hash is joined, or a new one is made. Joined callers receive the same
// exception if that download fails.
tasks::Task<> ContentSystem::EnsureCachedAsync(BundleEntry bundle, tasks::CancellationToken token) {
    if (_cache.Contains(bundle.hash)) {
        co_return;
    }
    if (const auto running = _downloads.find(bundle.hash); running != _downloads.end()) {
        // Holds the download alive during the wait, because its owner removes it from the table
        // before completing it.
        const std::shared_ptr<Download> shared = running->second;
        tasks::Task<> wait = shared->done.Task();
        co_await wait;
        co_return;
    }
    const auto download = std::make_shared<Download>();
    download->progress = std::make_shared<http::TransferProgress>();
    download->size = bundle.size;
    // Entered before the first suspension, so a second caller for this hash finds it and joins
    // even while it is still waiting for a slot.
    _downloads.insert_or_assign(bundle.hash, download);
    std::exception_ptr failure;
    try {
        const auto slotFree = [this] { return _activeDownloads < MaxParallelDownloads; };
        co_await tasks::WaitUntil(_scheduler, slotFree, token);
        // Raised only after the wait has succeeded. A cancelled wait throws past both this and the
        // decrement, so the count stays right.
        ++_activeDownloads;
        std::vector<std::uint8_t> bytes;
        // Catches the fetch's failure separately so that the slot is given back whether it
        // succeeds or throws.
        try {
            tasks::Task<std::vector<std::uint8_t>> fetch =
                _provider.ProvideAsync(bundle, download->progress, token);
            bytes = co_await fetch;
        } catch (...) {
            failure = std::current_exception();
        }
        --_activeDownloads;
        if (!failure) {
            // Stored after the slot is free. If storing throws, the outer handler turns it into a
            // failure of the download, for the joined callers as well.
            _cache.Store(bundle, bytes, _now());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Removed before the source completes. A resumed waiter that needs the bundle again, as in
    // AcquireAsync's second attempt, must not join a download that is already over.
    _downloads.erase(bundle.hash);
    if (failure) {
        download->done.SetException(failure);
        std::rethrow_exception(failure);
    }
    download->done.SetResult();
}

tasks::Task<ContentSystem::Acquired> ContentSystem::AcquireAsync(BundleEntry bundle,
                                                                 tasks::CancellationToken token) {
    std::vector<BundleEntry> needed;
    for (const BundleEntry* entry : _catalog.WithDependencies(bundle)) {
        // Copied because the awaits below may suspend for long, and because the list includes a
        // pointer to this coroutine's own parameter.
        needed.push_back(*entry);
    }
    auto lease = std::make_shared<BundleLease>();
    Acquired acquired;
    for (const BundleEntry& entry : needed) {
        std::shared_ptr<const ZipBundle> opened;
        // A cached file that fails its check is deleted by the cache and
        // downloaded once more.
        for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
            tasks::Task<> cached = EnsureCachedAsync(entry, token);
            co_await cached;
            opened = _cache.Open(entry.hash, _now());
        }
        if (!opened) {
            throw ContentError("The content bundle " + entry.name + " cannot be opened");
        }
        // Names are unique in the catalog, so this picks the requested bundle. Its dependencies
        // are opened too, but only held by the lease.
        if (entry.name == bundle.name) {
            acquired.main = opened;
        }
        lease->bundles.push_back(std::move(opened));
    }
    acquired.lease = std::move(lease);
    co_return acquired;
}

// Loads without knowing the static type: the type index selects the decoder, and the result is a
// pointer to void that the caller has to treat as that very type. An unknown key or a missing
// decoder fails before any bundle is downloaded.
tasks::Task<ContentSystem::Loaded> ContentSystem::LoadErasedAsync(std::string key,
                                                                  std::type_index type,
                                                                  std::string typeName,
                                                                  tasks::CancellationToken token) {
    tasks::Task<> init = InitializeAsync(token);
    co_await init;
    const ParsedKey parsed = ParseKey(key);
    const AssetEntry* found = _catalog.FindAsset(parsed.name);
    if (found == nullptr) {
        throw ContentError(UnableToLoad(typeName, key));
    }
    const AssetEntry asset = *found;
    const auto decoder = _decoders.find(DecoderKey{asset.kind, type});
    if (decoder == _decoders.end()) {
        throw ContentError(UnableToLoad(typeName, key));
    }
    // A folder asset's entry ends with "/"; its sub-asset is an entry inside it.
    std::string entry = asset.entry;
    std::string name = asset.key;
    // For a folder asset the sub completes the entry: with the entry "ui/icons/", the key
    // "ui/icons[play.png]" reads "ui/icons/play.png". For any other asset the entry stays as it
    // is, and the sub only reaches the decoder as the name.
    if (parsed.sub) {
        if (entry.ends_with('/')) {
            // Turns away an empty sub and one such as "../x".
            if (!IsValidEntryName(*parsed.sub)) {
                throw ContentError(UnableToLoad(typeName, key));
            }
            entry += *parsed.sub;
        }
        name = *parsed.sub;
    }
    const BundleEntry* bundle = _catalog.FindBundle(asset.bundle);
    if (bundle == nullptr) {
        throw ContentError(UnableToLoad(typeName, key));
    }
    tasks::Task<Acquired> acquire = AcquireAsync(*bundle, token);
    Acquired acquired = co_await acquire;
    // Stays null when the entry is missing, cannot be read or cannot be decoded. All of these give
    // the caller the same message, with the cause in the log.
    std::shared_ptr<const void> decoded;
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = acquired.main->Read(entry);
        if (!bytes) {
            log::Warning("The content bundle {} has no entry {}", asset.bundle, entry);
        } else {
            decoded = decoder->second(*bytes, name);
        }
    } catch (const std::exception& error) {
        log::Warning("The content asset {} cannot be read: {}", key, error.what());
    }
    if (!decoded) {
        throw ContentError(UnableToLoad(typeName, key));
    }
    // The lease travels with the decoded asset, so the bundles stay open as long as the result is
    // held.
    co_return Loaded{std::move(decoded), std::move(acquired.lease), std::move(key)};
}

tasks::Task<std::vector<std::string>> ContentSystem::KeysForTypeAsync(std::string keyOrLabel,
                                                                      std::type_index type,
                                                                      tasks::CancellationToken token) {
    tasks::Task<> init = InitializeAsync(token);
    co_await init;
    std::vector<std::string> keys;
    for (const AssetEntry* asset : _catalog.AssetsFor(keyOrLabel)) {
        // A label may cover several kinds, and only keys that can be loaded as the type are
        // returned. For a label on a chapter and an image, TextAsset with the built-in decoders
        // gives just the chapter.
        if (_decoders.contains(DecoderKey{asset->kind, type})) {
            keys.push_back(asset->key);
        }
    }
    co_return keys;
}

void ContentSystem::TrimCache(std::chrono::seconds unusedFor) {
    // The hashes that are still current: those of the catalog when it is loaded, otherwise every
    // hash in the index.
    std::set<std::string, std::less<>> keep;
    if (_state == State::Ready) {
        for (const BundleEntry& bundle : _catalog.Bundles()) {
            keep.insert(bundle.hash);
        }
    } else {
        // Without a catalog nothing is known to be stale but by age.
        for (const auto& [hash, record] : _cache.Index().records) {
            keep.insert(hash);
        }
    }
    const std::vector<std::string> removed = _cache.Trim(_now(), unusedFor, keep);
    if (!removed.empty()) {
        log::Info("The bundle cache removed {} bundles", removed.size());
    }
}

// Looks only at the tables and opens nothing, so ReadCachedEntry may still return nothing after a
// true, for instance when the file cannot be opened.
bool ContentSystem::HasCachedEntry(std::string_view entry) const {
    const auto found = _bundleOfEntry.find(entry);
    if (found == _bundleOfEntry.end()) {
        return false;
    }
    const BundleEntry* bundle = _catalog.FindBundle(found->second);
    return bundle != nullptr && _cache.Contains(bundle->hash);
}

// Gives nullopt, not an exception, for an unknown entry, a bundle that is not cached or cannot be
// opened, a missing entry and a BundleError. Callers can treat all of these as "not available
// now".
std::optional<ContentSystem::CachedEntry> ContentSystem::ReadCachedEntry(std::string_view entry) {
    const auto found = _bundleOfEntry.find(entry);
    if (found == _bundleOfEntry.end()) {
        return std::nullopt;
    }
    const BundleEntry* bundle = _catalog.FindBundle(found->second);
    if (bundle == nullptr || !_cache.Contains(bundle->hash)) {
        return std::nullopt;
    }
    std::shared_ptr<const ZipBundle> opened = _cache.Open(bundle->hash, _now());
    if (!opened) {
        return std::nullopt;
    }
    try {
        std::optional<std::vector<std::uint8_t>> bytes = opened->Read(entry);
        if (!bytes) {
            log::Warning("The content bundle {} has no entry {}", bundle->name, entry);
            return std::nullopt;
        }
        // The open bundle is handed over with the bytes, so it stays open while the caller keeps
        // the result.
        return CachedEntry{std::move(*bytes), bundle->name, std::move(opened)};
    } catch (const BundleError& error) {
        log::Warning("The content entry {} cannot be read: {}", entry, error.what());
        return std::nullopt;
    }
}

std::pair<std::uint64_t, std::uint64_t> ContentSystem::DownloadProgress() const {
    std::uint64_t received = 0;
    std::uint64_t total = 0;
    for (const auto& [hash, download] : _downloads) {
        // Capped at the catalog's size so that the first number cannot pass the second: 50000
        // bytes received for a bundle of 48213 count as 48213.
        received += std::min<std::uint64_t>(download->progress->received, download->size);
        total += download->size;
    }
    // Covers only the downloads in the table, including those waiting for a slot. A finished one
    // drops out of both sums, and with none running the pair is 0 and 0, so a caller must check
    // before dividing.
    return {received, total};
}

}  // namespace vt::content
