/*
 * Converts the cache's records to JSON text and back. Parse is strict about the outermost shape
 * only: a text that is no JSON object throws, a missing "bundles" gives an empty index, and a bad
 * record is skipped. ToText writes in the order of the map's keys, so equal indexes give equal
 * text.
 */
#include "content/CacheIndex.hpp"

#include <nlohmann/json.hpp>

#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"

namespace vt::content {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

CacheIndex CacheIndex::Parse(std::string_view text) {
    if (text.size() > MaxIndexBytes) {
        throw CatalogError("The bundle cache index is too large");
    }
    // With exceptions turned off by the last argument, broken JSON comes back as a discarded value
    // and ends in the CatalogError below.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw CatalogError("The bundle cache index is no JSON object");
    }
    CacheIndex index;
    const auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_object()) {
        return index;
    }
    for (const auto& [hash, item] : bundles->items()) {
        if (!IsValidHash(hash) || !item.is_object()) {
            continue;
        }
        CacheRecord record;
        const auto name = item.find("name");
        if (name != item.end() && name->is_string() && IsValidBundleName(name->get<std::string>())) {
            record.name = name->get<std::string>();
        }
        const auto size = item.find("size");
        // A size of -1 or 1.5 is not unsigned: it is left at 0 and the record is kept.
        if (size != item.end() && size->is_number_unsigned()) {
            record.size = size->get<std::uint64_t>();
        }
        const auto lastUsed = item.find("lastUsed");
        if (lastUsed != item.end() && lastUsed->is_number_integer()) {
            record.lastUsed = lastUsed->get<std::int64_t>();
        }
        index.records.insert_or_assign(hash, std::move(record));
    }
    return index;
}

std::string CacheIndex::ToText() const {
    // Made an object at once; an index without records would otherwise be written as null.
    Json bundles = Json::object();
    for (const auto& [hash, record] : records) {
        bundles[hash] = {{"name", record.name}, {"size", record.size}, {"lastUsed", record.lastUsed}};
    }
    const Json root = {{"formatVersion", FormatVersion}, {"bundles", std::move(bundles)}};
    return root.dump();
}

}  // namespace vt::content
