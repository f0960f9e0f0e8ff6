#pragma once
// One content bundle opened in memory: a zip archive whose entries are read
// into memory on demand and never unpacked to disk. The archive's structure is
// checked when it is opened (libzip's consistency check), each entry is read
// whole and its CRC checked, and no entry over MaxEntrySize is ever read, so a
// damaged or hostile bundle costs a warning, not the game's memory.
//
// Main thread only. Entries are found by their exact stored name.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_source;

namespace vt::content {

class ZipBundle {
public:
    static constexpr std::uint64_t MaxEntrySize = std::uint64_t{64} << 20;

    // Throws BundleError when the bytes are no consistent zip archive.
    ZipBundle(std::vector<std::uint8_t> bytes, std::string hash);
    ~ZipBundle();
    ZipBundle(const ZipBundle&) = delete;
    ZipBundle& operator=(const ZipBundle&) = delete;

    const std::string& Hash() const { return _hash; }
    std::size_t ByteSize() const { return _bytes.size(); }
    // The entry names, in archive order.
    std::vector<std::string> EntryNames() const;
    bool HasEntry(std::string_view name) const;
    // The bytes of an entry; nothing when there is no such entry. Throws
    // BundleError when the entry is too large or damaged.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;

    // Checks that bytes make a consistent zip archive (opens and closes it).
    static bool IsReadableZip(std::span<const std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> _bytes;
    std::string _hash;
    zip* _archive = nullptr;
};

}  // namespace vt::content
