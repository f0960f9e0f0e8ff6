#pragma once
// The bundle cache's index (`index.json` in the cache folder): for each cached
// file, by its hash, the bundle's name, its size and when it was last used
// (seconds of the system clock), so the cache can be trimmed by age and size.
//
//   {"formatVersion":1,"bundles":{"3fa4…":{"name":"chapters","size":48213,"lastUsed":1767000000}}}
//
// The file lives on the device and may be damaged: Parse keeps only records
// whose hash has the valid shape and whose fields have the right types, and
// throws CatalogError only for a text that is no index at all.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vt::content {

struct CacheRecord {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t lastUsed = 0;

    friend bool operator==(const CacheRecord&, const CacheRecord&) = default;
};

struct CacheIndex {
    static constexpr int FormatVersion = 1;
    static constexpr std::size_t MaxIndexBytes = std::size_t{4} << 20;

    std::map<std::string, CacheRecord, std::less<>> records;

    static CacheIndex Parse(std::string_view text);
    std::string ToText() const;
};

}  // namespace vt::content
