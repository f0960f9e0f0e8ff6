/*
 * Keeps an in-memory index in step with a folder of zip files. Load reconciles the two at
 * construction; after that Store adds, Open reads and checks, and Trim and EnforceLimit choose
 * what goes, with Remove doing the deletion. The index decides what counts as cached, while the
 * weak pointers in the open map tell which bundles are still held. Remove does not save the index,
 * so its callers must do so afterwards.
 */
#include "content/BundleCache.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"

namespace vt::content {
namespace {

std::int64_t Seconds(BundleCache::Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A whole file, or nothing when it is missing, unreadable or over `limit`.
std::optional<std::vector<std::uint8_t>> ReadCapped(const std::filesystem::path& path,
                                                    std::uint64_t limit) {
    // The size is checked before anything is allocated, and a file of exactly the limit still
    // passes.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > limit) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The file may change between the size query and the read: a short read means it shrank, and a
    // byte left over means it grew. Either way nothing is returned rather than part of a file.
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder, std::uint64_t maxBytes)
    : _folder(std::move(folder)), _maxBytes(maxBytes) {
    Load();
}

std::filesystem::path BundleCache::FileOf(std::string_view hash) const {
    // Only ever called with a hash that passed IsValidHash.
    return _folder / (std::string(hash) + ".zip");
}

void BundleCache::Load() {
    std::error_code error;
    // Without a folder the index stays empty, and nothing is created here.
    if (!std::filesystem::is_directory(_folder, error)) {
        return;
    }
    storage::RemoveStaleTemporaryFiles(_folder);
    bool changed = false;
    if (const auto text = ReadCapped(_folder / IndexFileName, CacheIndex::MaxIndexBytes)) {
        try {
            // Parse throws before the assignment takes place, so a damaged index leaves the
            // records empty and the scan below adopts the files.
            _index = CacheIndex::Parse(
                std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
        } catch (const ContentError& damaged) {
            log::Warning("The bundle cache index in {} cannot be read ({}); it is rebuilt from "
                         "the cached files",
                         _folder.string(), damaged.what());
            changed = true;
        }
    }
    // Records whose file is gone are dropped; files the index lacks are adopted.
    for (auto it = _index.records.begin(); it != _index.records.end();) {
        if (!std::filesystem::is_regular_file(FileOf(it->first), error)) {
            it = _index.records.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const std::string file = entry.path().filename().string();
        // A cached name has 36 characters: 32 of hash and 4 for the extension. This passes over
        // the index, the catalog copy and other files.
        if (file.size() != 36 || !file.ends_with(".zip") || !entry.is_regular_file(error)) {
            continue;
        }
        const std::string hash = file.substr(0, 32);
        if (!IsValidHash(hash) || _index.records.contains(hash)) {
            continue;
        }
        CacheRecord record;
        record.size = entry.file_size(error);
        const auto written = entry.last_write_time(error);
        if (!error) {
            // The file clock's epoch is not the system clock's: move by "now".
            const auto age = std::filesystem::file_time_type::clock::now() - written;
            // Only the age carries over between the clocks: a file written three hours ago gets a
            // last use three hours before now.
            record.lastUsed = Seconds(
                Clock::now() - std::chrono::duration_cast<Clock::duration>(age));
        }
        _index.records.emplace(hash, std::move(record));
        changed = true;
    }
    if (changed) {
        SaveIndex();
    }
}

void BundleCache::SaveIndex() {
    const std::string text = _index.ToText();
    try {
        // A failed write is only logged. The records in memory stay in use, and the next start
        // reconciles the older index with the folder.
        storage::WriteWholeFile(_folder, _folder / IndexFileName, Bytes(text));
    } catch (const std::filesystem::filesystem_error& error) {
        log::Warning("The bundle cache index cannot be written: {}", error.what());
    }
}

std::uint64_t BundleCache::TotalBytes() const {
    std::uint64_t total = 0;
    for (const auto& [hash, record] : _index.records) {
        // Sums the recorded sizes without looking at the disk; bundles in use count too.
        total += record.size;
    }
    return total;
}

bool BundleCache::Contains(std::string_view hash) const {
    return _index.records.find(hash) != _index.records.end();
}

bool BundleCache::IsInUse(std::string_view hash) const {
    const auto found = _open.find(hash);
    // An entry can outlast its bundle, as nothing clears it when the last holder lets go, so
    // finding one is not enough.
    return found != _open.end() && !found->second.expired();
}

void BundleCache::Store(const BundleEntry& bundle, std::span<const std::uint8_t> bytes,
                        Clock::time_point now) {
    // This check comes first because the hash becomes the file's name.
    if (!IsValidHash(bundle.hash)) {
        throw BundleError("The content bundle '" + bundle.name + "' has no valid hash");
    }
    const std::string actual = BundleHash(bytes);
    if (actual != bundle.hash) {
        throw BundleError("The content bundle '" + bundle.name + "' does not match its hash " +
                          bundle.hash + " (got " + actual + ")");
    }
    if (!ZipBundle::IsReadableZip(bytes)) {
        throw BundleError("The content bundle '" + bundle.name + "' is no readable zip");
    }
    // The file is written before the record is made, so a write that throws leaves the index as it
    // was.
    storage::WriteWholeFile(_folder, FileOf(bundle.hash), bytes);
    CacheRecord record;
    record.name = bundle.name;
    record.size = bytes.size();
    record.lastUsed = Seconds(now);
    _index.records.insert_or_assign(bundle.hash, std::move(record));
    // The bytes were hashed just above, so the first Open in this run need not hash them again.
    _verified.insert(bundle.hash);
    SaveIndex();
    // The new bundle is not exempt: unless something holds it, it competes by its last use like
    // the others.
    EnforceLimit();
}

std::shared_ptr<const ZipBundle> BundleCache::Open(std::string_view hash, Clock::time_point now) {
    const auto record = _index.records.find(hash);
    if (record == _index.records.end()) {
        return nullptr;
    }
    std::shared_ptr<const ZipBundle> bundle;
    if (const auto open = _open.find(hash); open != _open.end()) {
        // A bundle that is still held is shared without reading the file; an expired entry locks
        // to null and is read again below.
        bundle = open->second.lock();
    }
    if (!bundle) {
        const std::string key(hash);
        std::optional<std::vector<std::uint8_t>> bytes = ReadCapped(FileOf(key), Catalog::MaxBundleSize);
        std::string problem;
        if (!bytes) {
            // The hash is computed once per run for each file, but opening the zip can still fail
            // on a file already verified.
            problem = "it cannot be read";
        } else if (!_verified.contains(key) && BundleHash(*bytes) != key) {
            problem = "it no longer matches its hash";
        } else {
            try {
                bundle = std::make_shared<const ZipBundle>(std::move(*bytes), key);
            } catch (const BundleError& error) {
                problem = error.what();
            }
        }
        if (!bundle) {
            log::Warning("The cached content bundle {} is deleted: {}", key, problem);
            // This erases the record found above, so its iterator must not be used afterwards.
            Remove(key);
            SaveIndex();
            return nullptr;
        }
        _verified.insert(key);
        _open.insert_or_assign(key, bundle);
    }
    // Trimming works in hours, so a use is written down at most once a minute:
    // loads in a hot loop never touch the disk.
    const std::int64_t used = Seconds(now);
    // With a last use of 1000, a use at 1059 is not recorded and one at 1060 is. An earlier time
    // is recorded as well, so a clock set back does not leave the last use in the future.
    if (used - record->second.lastUsed >= LastUseResolution.count() || used < record->second.lastUsed) {
        record->second.lastUsed = used;
        SaveIndex();
    }
    return bundle;
}

void BundleCache::Remove(const std::string& hash) {
    std::error_code error;
    // A file that is already gone is no error. If deletion fails, the record is dropped all the
    // same, and a later start can adopt the file again.
    std::filesystem::remove(FileOf(hash), error);
    if (error) {
        log::Warning("The cached content bundle {} cannot be removed: {}", hash, error.message());
    }
    _index.records.erase(hash);
    _verified.erase(hash);
    _open.erase(hash);
}

std::vector<std::string> BundleCache::Trim(Clock::time_point now, std::chrono::seconds unusedFor,
                                           const std::set<std::string, std::less<>>& keep) {
    const std::int64_t nowSeconds = Seconds(now);
    // Hashes are copied first and removed after the loop, because Remove erases from the map being
    // walked.
    std::vector<std::string> removed;
    for (const auto& [hash, record] : _index.records) {
        if (IsInUse(hash)) {
            continue;
        }
        const std::int64_t lastUsed = std::min(record.lastUsed, nowSeconds);
        // With a limit of 3600 seconds, a bundle last used exactly 3600 seconds ago stays and one
        // at 3601 goes. A hash outside the keep set goes at any age, so an empty set clears every
        // bundle not held.
        if (nowSeconds - lastUsed > unusedFor.count() || !keep.contains(hash)) {
            removed.push_back(hash);
        }
    }
    for (const std::string& hash : removed) {
        Remove(hash);
    }
    if (!removed.empty()) {
        SaveIndex();
    }
    return removed;
}

std::vector<std::string> BundleCache::EnforceLimit() {
    std::vector<std::pair<std::int64_t, std::string>> byAge;
    for (const auto& [hash, record] : _index.records) {
        if (!IsInUse(hash)) {
            byAge.emplace_back(record.lastUsed, hash);
        }
    }
    // Pairs sort by last use, then by hash, which settles ties the same way each time.
    std::sort(byAge.begin(), byAge.end());
    std::vector<std::string> removed;
    std::uint64_t total = TotalBytes();
    for (const auto& [lastUsed, hash] : byAge) {
        // With a limit of 100 and sizes 50, 40 and 30 from oldest to newest, the total of 120
        // falls to 70 after the first removal and the loop stops. Held bundles count in the total
        // but are not candidates, so the cache can stay over its limit.
        if (total <= _maxBytes) {
            break;
        }
        // The size has to be read before Remove erases the record.
        total -= _index.records.find(hash)->second.size;
        removed.push_back(hash);
        Remove(hash);
    }
    if (!removed.empty()) {
        SaveIndex();
    }
    return removed;
}

std::optional<std::vector<std::uint8_t>> BundleCache::ReadCatalogCopy() const {
    // The bytes come back unparsed; a missing, unreadable or oversized copy gives nothing.
    return ReadCapped(_folder / CatalogFileName, Catalog::MaxCatalogBytes);
}

void BundleCache::WriteCatalogCopy(std::span<const std::uint8_t> bytes) {
    // Unlike SaveIndex, this lets a failed write reach the caller.
    storage::WriteWholeFile(_folder, _folder / CatalogFileName, bytes);
}

}  // namespace vt::content
