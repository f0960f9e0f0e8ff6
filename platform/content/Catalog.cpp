/*
 * Reads, builds, searches and writes the content catalog. Parse gives a missing or mistyped member
 * an empty or zero value and then hands the entry to AddBundle or AddAsset, which refuse what
 * breaks the rules, so entries added directly meet the same checks. Bundles have to be added
 * before the assets that name them. Lookups return pointers into the two vectors, and BundlesFor
 * and WithDependencies share one recursive walk that puts dependencies first.
 */
#include "content/Catalog.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "log/Log.hpp"

namespace vt::content {
namespace {

using Json = nlohmann::ordered_json;

// Warnings show names from outside cut short and stripped of control bytes.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, 80)) {
        // Without the cast, a platform with signed char would see a UTF-8 byte such as 0xC3 as
        // negative and replace it too.
        shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    }
    return shown;
}

// A missing member and one of another type both give an empty string. For an id, name, hash, key
// or entry that is enough to have the entry refused later, so Parse needs no check of its own.
std::string StringMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The strings of an array member; anything else in it is skipped.
std::vector<std::string> StringList(const Json& object, const char* name) {
    std::vector<std::string> list;
    const auto found = object.find(name);
    if (found != object.end() && found->is_array()) {
        for (const Json& item : *found) {
            if (item.is_string()) {
                list.push_back(item.get<std::string>());
            }
        }
    }
    return list;
}

// Reads a number into the range 0 to high, dropping any fraction: with a high of 10, 2.9 gives 2,
// 50 gives 10, and -3, "5" or a missing member gives 0.
int ClampedInt(const Json& object, const char* name, int high) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number()) {
        return 0;
    }
    const double value = found->get<double>();
    if (!(value > 0)) {
        return 0;
    }
    // Compared as a double before the cast, because casting a value beyond int's range, such as
    // 1e300, is undefined behaviour.
    return value >= high ? high : static_cast<int>(value);
}

// Labels obey the rules of bundle names. One bad label makes the whole entry fail, while an empty
// list passes.
bool LabelsValid(const std::vector<std::string>& labels) {
    return std::all_of(labels.begin(), labels.end(),
                       [](const std::string& label) { return IsValidBundleName(label); });
}

}  // namespace

Catalog Catalog::Parse(std::string_view text) {
    if (text.size() > MaxCatalogBytes) {
        throw CatalogError("The content catalog is larger than " +
                           std::to_string(MaxCatalogBytes) + " bytes");
    }
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw CatalogError("The content catalog is no JSON object");
    }
    const auto version = root.find("formatVersion");
    // The type is tested first because get would throw nlohmann's own exception for a string. A
    // version written as 1.0 is a floating-point number and is refused.
    if (version == root.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != FormatVersion) {
        throw CatalogError("The content catalog has no known format version");
    }

    Catalog catalog;
    const auto bundles = root.find("bundles");
    if (bundles != root.end() && bundles->is_array()) {
        for (const Json& item : *bundles) {
            if (!item.is_object()) {
                log::Warning("A content catalog bundle that is no object is dropped");
                continue;
            }
            BundleEntry bundle;
            bundle.id = StringMember(item, "id");
            bundle.name = StringMember(item, "name");
            bundle.hash = StringMember(item, "hash");
            const auto size = item.find("size");
            // Size 0 is allowed, so the value alone cannot tell a missing size from a real one;
            // AddBundle would accept the default 0.
            bool sizeValid = false;
            if (size != item.end() && size->is_number_unsigned()) {
                bundle.size = size->get<std::uint64_t>();
                sizeValid = bundle.size <= MaxBundleSize;
            }
            bundle.labels = StringList(item, "labels");
            bundle.dependencies = StringList(item, "dependencies");
            const auto options = item.find("options");
            // An empty "options" object still sets the member, with all three values 0. Only a
            // missing or mistyped one leaves it unset.
            if (options != item.end() && options->is_object()) {
                BundleRequestOptions parsed;
                parsed.retryCount = ClampedInt(*options, "retryCount", MaxRetryCount);
                parsed.timeout = ClampedInt(*options, "timeout", 24 * 3600);
                parsed.redirectLimit = ClampedInt(*options, "redirectLimit", 10);
                bundle.options = parsed;
            }
            if (!sizeValid) {
                log::Warning("The content bundle '{}' has no size up to {} bytes; it is dropped",
                             Shown(bundle.name), MaxBundleSize);
                continue;
            }
            // Copied because the entry is moved into AddBundle, and the warning needs the name
            // afterwards.
            const std::string name = bundle.name;
            if (!catalog.AddBundle(std::move(bundle))) {
                log::Warning("The content bundle '{}' has a bad name, hash or id, or is listed "
                             "twice; it is dropped",
                             Shown(name));
            }
        }
    }
    const auto assets = root.find("assets");
    if (assets != root.end() && assets->is_array()) {
        for (const Json& item : *assets) {
            if (!item.is_object()) {
                log::Warning("A content catalog asset that is no object is dropped");
                continue;
            }
            AssetEntry asset;
            asset.key = StringMember(item, "key");
            const std::optional<AssetKind> kind = ParseAssetKind(StringMember(item, "kind"));
            asset.bundle = StringMember(item, "bundle");
            asset.entry = StringMember(item, "entry");
            asset.labels = StringList(item, "labels");
            // Checked before the kind is assigned; otherwise the entry would pass as Text, the
            // default of AssetEntry.
            if (!kind) {
                log::Warning("The content asset '{}' has an unknown kind; it is dropped",
                             Shown(asset.key));
                continue;
            }
            asset.kind = *kind;
            const std::string key = asset.key;
            if (!catalog.AddAsset(std::move(asset))) {
                log::Warning("The content asset '{}' has a bad key or entry, no bundle, or is "
                             "listed twice; it is dropped",
                             Shown(key));
            }
        }
    }
    return catalog;
}

std::string Catalog::ToText() const {
    Json bundles = Json::array();
    for (const BundleEntry& bundle : _bundles) {
        Json item = {{"id", bundle.id},
                     {"name", bundle.name},
                     {"hash", bundle.hash},
                     {"size", bundle.size},
                     {"labels", bundle.labels},
                     {"dependencies", bundle.dependencies}};
        // Left out when unset, so that reading the text back keeps "no options" apart from "all
        // zero", which the entries' comparison treats as different.
        if (bundle.options) {
            item["options"] = {{"retryCount", bundle.options->retryCount},
                               {"timeout", bundle.options->timeout},
                               {"redirectLimit", bundle.options->redirectLimit}};
        }
        bundles.push_back(std::move(item));
    }
    Json assets = Json::array();
    for (const AssetEntry& asset : _assets) {
        assets.push_back({{"key", asset.key},
                          {"kind", AssetKindName(asset.kind)},
                          {"bundle", asset.bundle},
                          {"entry", asset.entry},
                          {"labels", asset.labels}});
    }
    const Json root = {{"formatVersion", FormatVersion},
                       {"bundles", std::move(bundles)},
                       {"assets", std::move(assets)}};
    return root.dump();
}

// Names must be unique because assets and dependencies refer to bundles by name alone. On false
// the catalog is unchanged.
bool Catalog::AddBundle(BundleEntry bundle) {
    if (!IsValidBundleName(bundle.name) || !IsValidHash(bundle.hash) || bundle.id.empty() ||
        bundle.id.size() > 2048 || bundle.id.find('\0') != std::string::npos ||
        bundle.size > MaxBundleSize || FindBundle(bundle.name) != nullptr ||
        !LabelsValid(bundle.labels)) {
        return false;
    }
    // Bad dependency names are removed instead of failing the bundle: "chapters" with the list
    // "chapters", "../x", "common" keeps only "common". Names of unknown bundles stay, since such
    // a bundle may be added later; the walk looks them up when it runs.
    std::erase_if(bundle.dependencies, [&bundle](const std::string& dependency) {
        return !IsValidBundleName(dependency) || dependency == bundle.name;
    });
    // Growing the vector can move its elements, so pointers from FindBundle, BundlesFor or
    // WithDependencies must not be used after another bundle is added. The same holds for assets.
    _bundles.push_back(std::move(bundle));
    return true;
}

bool Catalog::AddAsset(AssetEntry asset) {
    // A folder asset's entry ends with one slash.
    std::string_view entry = asset.entry;
    // Just one slash is taken off, and only for the check: "icons/" is tested as "icons" and
    // stored with its slash, which later marks it as a folder. "/" and "icons//" still fail, as an
    // empty segment remains.
    if (entry.ends_with('/')) {
        entry.remove_suffix(1);
    }
    if (!IsValidEntryName(asset.key) || !IsValidEntryName(entry) ||
        FindBundle(asset.bundle) == nullptr || FindAsset(asset.key) != nullptr ||
        !LabelsValid(asset.labels)) {
        return false;
    }
    _assets.push_back(std::move(asset));
    return true;
}

const BundleEntry* Catalog::FindBundle(std::string_view name) const {
    const auto found = std::find_if(_bundles.begin(), _bundles.end(),
                                    [name](const BundleEntry& bundle) { return bundle.name == name; });
    return found == _bundles.end() ? nullptr : &*found;
}

const AssetEntry* Catalog::FindAsset(std::string_view key) const {
    const auto found = std::find_if(_assets.begin(), _assets.end(),
                                    [key](const AssetEntry& asset) { return asset.key == key; });
    return found == _assets.end() ? nullptr : &*found;
}

std::vector<const AssetEntry*> Catalog::AssetsFor(std::string_view keyOrLabel) const {
    // A key wins over a label of the same name: if one asset has the key "intro" and others carry
    // the label "intro", only the first is returned.
    if (const AssetEntry* asset = FindAsset(keyOrLabel)) {
        return {asset};
    }
    std::vector<const AssetEntry*> found;
    for (const AssetEntry& asset : _assets) {
        if (std::find(asset.labels.begin(), asset.labels.end(), keyOrLabel) != asset.labels.end()) {
            found.push_back(&asset);
        }
    }
    return found;
}

std::vector<const BundleEntry*> Catalog::BundlesFor(std::string_view keyOrLabel) const {
    std::vector<const BundleEntry*> roots;
    if (const AssetEntry* asset = FindAsset(keyOrLabel)) {
        // Not null, because AddAsset accepts only assets of a known bundle and no method removes
        // one.
        roots.push_back(FindBundle(asset->bundle));
    } else {
        for (const BundleEntry& bundle : _bundles) {
            const bool labelled = std::find(bundle.labels.begin(), bundle.labels.end(),
                                            keyOrLabel) != bundle.labels.end();
            // A bundle without the label is still needed when one of its assets carries it, so
            // that everything AssetsFor finds has its bundle here.
            const bool holdsLabelled = std::any_of(
                _assets.begin(), _assets.end(), [&bundle, keyOrLabel](const AssetEntry& asset) {
                    return asset.bundle == bundle.name &&
                           std::find(asset.labels.begin(), asset.labels.end(), keyOrLabel) !=
                               asset.labels.end();
                });
            if (labelled || holdsLabelled) {
                roots.push_back(&bundle);
            }
        }
    }
    std::vector<const BundleEntry*> out;
    std::vector<std::string> visiting;
    // All roots share one output list, which keeps a dependency common to two of them from
    // appearing twice.
    for (const BundleEntry* root : roots) {
        AddWithDependencies(*root, out, visiting);
    }
    return out;
}

std::vector<const BundleEntry*> Catalog::WithDependencies(const BundleEntry& bundle) const {
    std::vector<const BundleEntry*> out;
    std::vector<std::string> visiting;
    AddWithDependencies(bundle, out, visiting);
    return out;
}

// Walks depth first and appends a bundle after its dependencies. If "ui" needs "fonts" and
// "common", and "fonts" needs "common", the result is common, fonts, ui.
void Catalog::AddWithDependencies(const BundleEntry& bundle, std::vector<const BundleEntry*>& out,
                                  std::vector<std::string>& visiting) const {
    // The first test skips finished bundles, the second those still on the current path, which
    // ends a cycle: with a and b needing each other, starting at a gives b, a. The path is
    // compared by name, so this also works when the starting bundle is a copy from outside the
    // vector, as AcquireAsync passes it.
    if (std::find(out.begin(), out.end(), &bundle) != out.end() ||
        std::find(visiting.begin(), visiting.end(), bundle.name) != visiting.end()) {
        return;
    }
    visiting.push_back(bundle.name);
    for (const std::string& name : bundle.dependencies) {
        if (const BundleEntry* dependency = FindBundle(name)) {
            AddWithDependencies(*dependency, out, visiting);
        }
    }
    visiting.pop_back();
    out.push_back(&bundle);
}

}  // namespace vt::content
