/*
 * Turns a content folder into hashed zip bundles, a catalog that lists them and a folder of loose
 * local files, as pack.json directs. Pack reads the rules, gives each file to the local list, the
 * excluded list or one bundle, then builds the zips and the catalog in memory. Output is written
 * only after all bundled content has passed its checks, and not at all in check mode. A file that
 * no rule covers, a key used twice or text that does not parse stops the run with a PackError, so
 * content is not dropped silently.
 */
#include "pack/Packer.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "content/ContentNames.hpp"
#include "content/ZipBundle.hpp"
#include "pack/ZipWriter.hpp"
#include "storage/Files.hpp"

namespace vt::pack {
namespace {

using Json = nlohmann::json;
using content::AssetKind;

// One entry of "bundles" in pack.json. The include patterns decide which files it takes; its
// labels go to the bundle and to each asset in it.
struct BundleRule {
    std::string name;
    std::vector<std::string> include;
    std::vector<std::string> labels;
    std::vector<std::string> dependencies;
};

// The parsed pack.json. The bundles keep the file's order, which decides who gets a file that
// several of them include. No "options" object leaves options empty, which differs from an object
// full of zeros.
struct PackFile {
    std::optional<content::BundleRequestOptions> options;
    std::vector<std::string> local;
    std::vector<std::string> exclude;
    std::vector<BundleRule> bundles;
};

// Reads a whole file or throws. The size limit for a zip entry holds for everything read through
// here, pack.json and local files included.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw PackError("cannot read " + path.string() + ": " + error.message());
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > content::ZipBundle::MaxEntrySize) {
        throw PackError(path.string() + " is over " +
                        std::to_string(content::ZipBundle::MaxEntrySize) + " bytes");
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after it was measured gives a short read, which fails the stream; without
    // this test the rest of the buffer would pass as zero bytes.
    if (!in && size > 0) {
        throw PackError("cannot read " + path.string());
    }
    return bytes;
}

// A missing name means an empty list, so these lists are optional in pack.json; a value of the
// wrong type is an error. The text in where only opens the message.
std::vector<std::string> Strings(const Json& object, const char* name, const std::string& where) {
    std::vector<std::string> list;
    const auto found = object.find(name);
    if (found == object.end()) {
        return list;
    }
    if (!found->is_array()) {
        throw PackError(where + ": \"" + name + "\" is no list");
    }
    for (const Json& item : *found) {
        if (!item.is_string()) {
            throw PackError(where + ": \"" + name + "\" holds a value that is no text");
        }
        list.push_back(item.get<std::string>());
    }
    return list;
}

PackFile ReadPackFile(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFile(file);
    // With exceptions off, a syntax error comes back as a discarded value, which the next test
    // turns into a PackError naming the file.
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw PackError(file.string() + " is no JSON object");
    }
    PackFile pack;
    const std::string where = file.string();
    if (const auto options = root.find("options"); options != root.end()) {
        if (!options->is_object()) {
            throw PackError(where + ": \"options\" is no object");
        }
        content::BundleRequestOptions parsed;
        // An option that is left out counts as 0. The retry count has an upper limit too, while
        // the other two only have to be non-negative.
        parsed.retryCount = options->value("retryCount", 0);
        parsed.timeout = options->value("timeout", 0);
        parsed.redirectLimit = options->value("redirectLimit", 0);
        if (parsed.retryCount < 0 || parsed.retryCount > content::Catalog::MaxRetryCount ||
            parsed.timeout < 0 || parsed.redirectLimit < 0) {
            throw PackError(where + ": an option is out of range");
        }
        // One set of options for the whole pack: Pack copies it into every bundle entry.
        pack.options = parsed;
    }
    pack.local = Strings(root, "local", where);
    pack.exclude = Strings(root, "exclude", where);
    const auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_array()) {
        throw PackError(where + ": \"bundles\" is no list");
    }
    std::set<std::string> names;
    for (const Json& item : *bundles) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            throw PackError(where + ": a bundle has no name");
        }
        BundleRule rule;
        rule.name = item["name"].get<std::string>();
        // The insert reports a name already seen, so a second bundle of the same name is refused.
        // Pack groups files by this name, and two rules sharing it would mix their files.
        if (!content::IsValidBundleName(rule.name) || !names.insert(rule.name).second) {
            throw PackError(where + ": the bundle name '" + rule.name + "' is bad or taken");
        }
        rule.include = Strings(item, "include", where);
        rule.labels = Strings(item, "labels", where);
        rule.dependencies = Strings(item, "dependencies", where);
        // Labels follow the same spelling rule as bundle names.
        for (const std::string& label : rule.labels) {
            if (!content::IsValidBundleName(label)) {
                throw PackError(where + ": the label '" + label + "' is bad");
            }
        }
        pack.bundles.push_back(std::move(rule));
    }
    return pack;
}

// A pattern ending in '/' takes everything below that folder; any other must equal the whole path.
// "images/" matches "images/ui/a.png", while "images" does not. There are no wildcards.
bool Matches(const std::string& pattern, const std::string& path) {
    return pattern.ends_with('/') ? path.starts_with(pattern) : path == pattern;
}

// An empty list matches nothing, so a bundle without "include" gets no files.
bool MatchesAny(const std::vector<std::string>& patterns, const std::string& path) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&path](const std::string& pattern) { return Matches(pattern, path); });
}

// Plain range tests keep the answer independent of the locale; bytes of UTF-8 letters outside
// ASCII fail.
bool IsNamePath(const std::string& path) {
    return std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '/' || c == '-';
    });
}

void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    storage::WriteWholeFile(path.parent_path(), path, bytes);
}

}  // namespace

// The key is the path without its last extension, and the extension, in lower case only, picks the
// kind. Empty when there is no extension or no kind for it.
std::optional<KeyAndKind> KeyOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // Refuses a dot that belongs to a folder ("a.b/readme") and a name that starts with its only
    // dot: in "images/.keep" the slash is at 6 and the dot at 7, so nothing would be left for the
    // name.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
        dot == (slash == std::string::npos ? 0 : slash + 1)) {
        return std::nullopt;
    }
    // Only the last extension goes: "scenes/Daily.scene.json" gets the key "scenes/Daily.scene".
    // "a.png" and "a.jpg" share the key "a", which Pack refuses.
    const std::string key = path.substr(0, dot);
    const std::string extension = path.substr(dot);
    if (extension == ".tsv") {
        return KeyAndKind{key, AssetKind::Chapter};
    }
    if (extension == ".json") {
        // The folder is tested before the ending, so a ".scene.json" under tables/ is still a
        // table.
        if (path.starts_with("tables/")) {
            return KeyAndKind{key, AssetKind::Table};
        }
        if (path.ends_with(".scene.json")) {
            return KeyAndKind{key, AssetKind::Scene};
        }
        return KeyAndKind{key, AssetKind::Text};
    }
    if (extension == ".png" || extension == ".jpg") {
        return KeyAndKind{key, AssetKind::Image};
    }
    if (extension == ".ogg" || extension == ".wav") {
        return KeyAndKind{key, AssetKind::Sound};
    }
    if (extension == ".ttf" || extension == ".otf") {
        return KeyAndKind{key, AssetKind::Font};
    }
    if (extension == ".txt" || extension == ".csv") {
        return KeyAndKind{key, AssetKind::Text};
    }
    return std::nullopt;
}

// Throws PackError on bad content. The result carries the catalog and the file lists in check mode
// too.
PackResult Pack(const PackOptions& options) {
    const std::filesystem::path packFile = options.content / "pack.json";
    const PackFile pack = ReadPackFile(packFile);

    // Every regular file under the content folder, by its path with '/'.
    std::vector<std::string> paths;
    // Listing errors end the loop instead of throwing; the test after it keeps a half-read folder
    // from being packed as if it were whole.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(options.content, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) {
            if (it->is_symlink()) {
                throw PackError(it->path().string() + " is a symbolic link");
            }
            continue;
        }
        // Relative and with '/' on every platform, so patterns, keys and entry names come out the
        // same. Only the pack.json at the top is left out.
        const std::string path = it->path().lexically_relative(options.content).generic_string();
        if (path != "pack.json") {
            paths.push_back(path);
        }
    }
    if (error) {
        throw PackError("cannot list " + options.content.string() + ": " + error.message());
    }
    // Directory order is unspecified. Sorting fixes the order of the zip entries, and with it the
    // bytes that are hashed into the bundle's name.
    std::sort(paths.begin(), paths.end());

    PackResult result;
    std::map<std::string, std::vector<std::pair<std::string, KeyAndKind>>> members;
    std::set<std::string> keys;
    for (const std::string& path : paths) {
        // Holds for local and excluded files too, since it comes before the sorting into groups.
        if (!IsNamePath(path) || !content::IsValidEntryName(path)) {
            throw PackError(path + ": the name has characters outside [A-Za-z0-9_./-]");
        }
        // Local wins over exclude, and exclude over the bundles. Files in the first two groups
        // need no known extension and take no key.
        if (MatchesAny(pack.local, path)) {
            result.localFiles.push_back(path);
            continue;
        }
        if (MatchesAny(pack.exclude, path)) {
            result.excludedFiles.push_back(path);
            continue;
        }
        // The first matching bundle takes the file, so a narrow rule must stand before a broad
        // one: with "images/" listed first, a later bundle that includes "images/logo.png" never
        // gets it.
        const auto rule = std::find_if(pack.bundles.begin(), pack.bundles.end(),
                                       [&path](const BundleRule& bundle) {
                                           return MatchesAny(bundle.include, path);
                                       });
        if (rule == pack.bundles.end()) {
            throw PackError(path + ": no bundle includes it");
        }
        const std::optional<KeyAndKind> keyed = KeyOf(path);
        if (!keyed) {
            throw PackError(path + ": the extension has no kind");
        }
        // Keys are unique across all bundles, not just within one.
        if (!keys.insert(keyed->key).second) {
            throw PackError(path + ": the key " + keyed->key + " is taken by another file");
        }
        members[rule->name].emplace_back(path, *keyed);
    }

    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> zips;
    // Walks the rules and not the map, so the catalog follows the order of pack.json instead of
    // the alphabet.
    for (const BundleRule& rule : pack.bundles) {
        const auto found = members.find(rule.name);
        if (found == members.end()) {
            continue;  // a bundle with nothing in it is not made
        }
        std::vector<ZipInput> inputs;
        for (const auto& [path, keyed] : found->second) {
            ZipInput input;
            input.name = path;
            input.data = ReadFile(options.content / path);
            // Broken text is caught while packing. The view points into input.data, so it must not
            // be used after the input is moved into the list.
            if (content::IsTextKind(keyed.kind)) {
                const std::string_view text(reinterpret_cast<const char*>(input.data.data()),
                                            input.data.size());
                if (!content::IsValidUtf8(text)) {
                    throw PackError(path + ": the text is no UTF-8");
                }
                if (path.ends_with(".json") && Json::accept(text) == false) {
                    throw PackError(path + ": the JSON does not parse");
                }
            }
            // These formats are compressed already and deflating them again gains next to nothing;
            // the rest, such as JSON, WAV and fonts, is deflated.
            const bool stored = path.ends_with(".png") || path.ends_with(".jpg") ||
                                path.ends_with(".ogg");
            input.deflate = !stored;
            inputs.push_back(std::move(input));
        }
        std::vector<std::uint8_t> zip = WriteZip(inputs);
        // Hashed over the finished zip, so changed content gets a new file name and a new id.
        const std::string hash = content::BundleHash(zip);
        content::BundleEntry bundle;
        bundle.name = rule.name;
        bundle.hash = hash;
        bundle.size = zip.size();
        // The part after the catalog path must match the file name given to zips below and the
        // "bundles" folder under out; change them together.
        bundle.id = options.catalogPath + "/bundles/" + rule.name + "-" + hash + ".zip";
        bundle.labels = rule.labels;
        bundle.dependencies = rule.dependencies;
        bundle.options = pack.options;
        if (bundle.size > content::Catalog::MaxBundleSize || !result.catalog.AddBundle(bundle)) {
            throw PackError("the bundle " + rule.name + " cannot be listed");
        }
        for (const auto& [path, keyed] : found->second) {
            content::AssetEntry asset;
            asset.key = keyed.key;
            asset.kind = keyed.kind;
            asset.bundle = rule.name;
            asset.entry = path;
            asset.labels = rule.labels;
            if (!result.catalog.AddAsset(std::move(asset))) {
                throw PackError(path + ": the asset cannot be listed");
            }
        }
        // The zip is moved away here, so its hash and size have to be taken before.
        zips.emplace_back(rule.name + "-" + hash + ".zip", std::move(zip));
    }
    result.catalogText = result.catalog.ToText();
    // Everything up to here only reads, so a check finds the same content faults as a real run and
    // leaves the disk alone.
    if (options.check) {
        return result;
    }

    const std::filesystem::path bundlesOut = options.out / "bundles";
    std::filesystem::create_directories(bundlesOut);
    std::set<std::string> made;
    for (const auto& [file, bytes] : zips) {
        made.insert(file);
        Write(bundlesOut / file, bytes);
    }
    // Clears out zips of earlier runs, whose names carry other hashes. Every .zip in this folder
    // that was not made now is deleted, so nothing else should be kept there under that ending.
    for (const auto& entry : std::filesystem::directory_iterator(bundlesOut)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.ends_with(".zip") && !made.contains(file)) {
            std::filesystem::remove(entry.path());
        }
    }
    const std::filesystem::path localOut = options.localOut.value_or(options.out / "local");
    for (const std::string& path : result.localFiles) {
        const std::vector<std::uint8_t> bytes = ReadFile(options.content / path);
        Write(localOut / path, bytes);
    }
    const std::string& text = result.catalogText;
    // Written last, so a new catalog appears only when the bundles and local files are in place.
    Write(options.out / "catalog.json",
          std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return result;
}

}  // namespace vt::pack
