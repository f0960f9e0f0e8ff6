#pragma once
// The content catalog: which bundles exist (their storage ids, hashes, sizes,
// labels, dependencies and download options) and which assets each holds (key,
// kind, the entry inside the zip, labels). Our own format, written by vt-pack
// and kept at the storage root as `catalog.json`:
//
//   {"formatVersion": 1,
//    "bundles": [{"id": "vt-content://local/bundles/chapters-3fa4….zip", "name": "chapters",
//                 "hash": "3fa4…", "size": 48213, "labels": ["default"], "dependencies": [],
//                 "options": {"retryCount": 2, "timeout": 120, "redirectLimit": 0}}],
//    "assets": [{"key": "scenario/01-prologue", "kind": "chapter", "bundle": "chapters",
//                "entry": "scenario/01-prologue.tsv", "labels": ["default"]}]}
//
// The catalog comes from outside, so reading it is strict about every name:
// a bundle with a malformed hash, a bad name or a size over the cap is dropped
// with a warning, and so is every asset of a bundle that is not there, with an
// unknown kind or with a key or entry name outside the allowed shape. What is
// left is safe to use; only a text that is no catalog at all is an error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AssetKind.hpp"

namespace vt::content {

// How a bundle is downloaded. A bundle without options is tried once, with no
// total time-out and no redirects.
struct BundleRequestOptions {
    int retryCount = 0;
    // Seconds for the whole transfer; 0 means none.
    int timeout = 0;
    int redirectLimit = 0;

    friend bool operator==(const BundleRequestOptions&, const BundleRequestOptions&) = default;
};

struct BundleEntry {
    std::string id;
    std::string name;
    std::string hash;
    std::uint64_t size = 0;
    std::vector<std::string> labels;
    std::vector<std::string> dependencies;
    std::optional<BundleRequestOptions> options;

    // The options, or the defaults when the bundle carries none.
    BundleRequestOptions Options() const { return options.value_or(BundleRequestOptions{}); }

    friend bool operator==(const BundleEntry&, const BundleEntry&) = default;
};

struct AssetEntry {
    std::string key;
    AssetKind kind = AssetKind::Text;
    std::string bundle;
    std::string entry;
    std::vector<std::string> labels;

    friend bool operator==(const AssetEntry&, const AssetEntry&) = default;
};

class Catalog {
public:
    static constexpr int FormatVersion = 1;
    // A bundle larger than this is no bundle of ours.
    static constexpr std::uint64_t MaxBundleSize = std::uint64_t{256} << 20;
    // A catalog larger than this is refused before it is parsed.
    static constexpr std::size_t MaxCatalogBytes = std::size_t{4} << 20;
    // More retries than this are never made, whatever a catalog asks for.
    static constexpr int MaxRetryCount = 10;

    // Throws CatalogError when the text is no JSON object of a known format
    // version; drops what is unsafe, as said above.
    static Catalog Parse(std::string_view text);
    // The catalog as vt-pack writes it: compact, members in a fixed order.
    std::string ToText() const;

    // Adds an entry as it stands (the packer, tests); false when its name is
    // taken or does not pass the checks of Parse.
    bool AddBundle(BundleEntry bundle);
    bool AddAsset(AssetEntry asset);

    const std::vector<BundleEntry>& Bundles() const { return _bundles; }
    const std::vector<AssetEntry>& Assets() const { return _assets; }
    const BundleEntry* FindBundle(std::string_view name) const;
    const AssetEntry* FindAsset(std::string_view key) const;

    // The assets a key or a label names: the asset of that key, else every
    // asset carrying the label, in catalog order.
    std::vector<const AssetEntry*> AssetsFor(std::string_view keyOrLabel) const;
    // The bundles a key or a label needs, with their dependencies (each once,
    // dependencies first): the bundle of the asset of that key, else every
    // bundle carrying the label and every bundle holding an asset that does.
    std::vector<const BundleEntry*> BundlesFor(std::string_view keyOrLabel) const;
    // A bundle with its dependencies, dependencies first; a cycle or a missing
    // dependency is skipped.
    std::vector<const BundleEntry*> WithDependencies(const BundleEntry& bundle) const;

private:
    void AddWithDependencies(const BundleEntry& bundle, std::vector<const BundleEntry*>& out,
                             std::vector<std::string>& visiting) const;

    std::vector<BundleEntry> _bundles;
    std::vector<AssetEntry> _assets;
};

}  // namespace vt::content
