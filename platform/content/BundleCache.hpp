#pragma once
// The bundles kept on the device, in one folder given by the caller (the shell
// passes `ContentCache/` under the data directory), so a started game plays on
// without the network once its bundles are here.
//
// - Files are named `<hash>.zip`, from the validated hash alone: no catalog text
//   ever becomes a path. Bytes are verified (hash, then the zip's consistency)
//   before they are written, whole and atomically.
// - `index.json` (written atomically) holds each file's bundle name, size and
//   last use. A file missing from the index is adopted with its modification
//   time; a record whose file is gone is dropped. Every file is hashed again
//   the first time it is opened in a run, and one that no longer matches is
//   deleted, so it is downloaded again.
// - A bundle stays open while anything holds it (the asset handles hold it) and
//   closes when the last holder lets go. Only bundles nothing holds are removed:
//   by age and catalog (Trim), and, after each store, the least recently used
//   until the cache is under its byte limit.
// - `catalog.json` beside them is the last good catalog, for a start offline.
//
// Main thread only; file operations block (bundles are read whole on open).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/CacheIndex.hpp"
#include "content/Catalog.hpp"
#include "content/ZipBundle.hpp"

namespace vt::content {

class BundleCache {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::uint64_t DefaultMaxBytes = std::uint64_t{1} << 30;
    static constexpr std::string_view IndexFileName = "index.json";
    static constexpr std::string_view CatalogFileName = "catalog.json";
    // How finely last uses are kept in the index.
    static constexpr std::chrono::seconds LastUseResolution{60};

    // Removes what interrupted writes left in the folder and reads the index
    // (a damaged one is replaced, with a warning, by what the folder holds).
    explicit BundleCache(std::filesystem::path folder, std::uint64_t maxBytes = DefaultMaxBytes);
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    std::uint64_t MaxBytes() const { return _maxBytes; }
    const CacheIndex& Index() const { return _index; }
    std::uint64_t TotalBytes() const;

    // A file of this hash is cached (it may still fail its check when opened).
    bool Contains(std::string_view hash) const;
    // Verifies and writes a downloaded bundle, then trims to the byte limit.
    // Throws BundleError when the bytes are not the bundle's, and
    // std::filesystem::filesystem_error when the write fails.
    void Store(const BundleEntry& bundle, std::span<const std::uint8_t> bytes, Clock::time_point now);
    // The bundle, opened (shared with every other holder), its last use set to
    // `now` (to the minute); null when it is not cached or its file failed its check (then the
    // file is deleted, with a warning).
    std::shared_ptr<const ZipBundle> Open(std::string_view hash, Clock::time_point now);
    // Something holds the opened bundle.
    bool IsInUse(std::string_view hash) const;

    // Removes the bundles nothing holds that were last used more than
    // `unusedFor` before `now` (a use in the future counts as now) or whose
    // hash is not among `keep` (the current catalog's). Answers the hashes removed.
    std::vector<std::string> Trim(Clock::time_point now, std::chrono::seconds unusedFor,
                                  const std::set<std::string, std::less<>>& keep);
    // Removes the least recently used bundles nothing holds until the cache is
    // at most its byte limit. Answers the hashes removed.
    std::vector<std::string> EnforceLimit();

    // The last good catalog, and its replacement.
    std::optional<std::vector<std::uint8_t>> ReadCatalogCopy() const;
    void WriteCatalogCopy(std::span<const std::uint8_t> bytes);

private:
    std::filesystem::path FileOf(std::string_view hash) const;
    void Load();
    void SaveIndex();
    void Remove(const std::string& hash);

    std::filesystem::path _folder;
    std::uint64_t _maxBytes;
    CacheIndex _index;
    // Hashes whose file was checked in this run.
    std::set<std::string, std::less<>> _verified;
    std::map<std::string, std::weak_ptr<const ZipBundle>, std::less<>> _open;
};

}  // namespace vt::content
