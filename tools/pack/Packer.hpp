#pragma once
// vt-pack: builds the content bundles and the catalog from the built content
// folder (content/build) and its pack.json:
//
//   {"options": {"retryCount": 2, "timeout": 120, "redirectLimit": 0},
//    "local": ["scenes/Common.scene.json", "templates/", ...],
//    "exclude": ["tables/"],
//    "bundles": [{"name": "stage", "include": ["scenes/", "nav/"], "labels": ["default"]}, ...]}
//
// A pattern ending in "/" matches everything under that folder, any other one
// exactly that file. First match wins: a file under `local` is copied to the
// local folder (read by the engine's directory source before any download),
// one under `exclude` is left out (the tables, which the backend's catalog
// serves), and every other file belongs to the first bundle that includes it.
//
// Key = the path without its last extension; the kind comes from the
// extension (.tsv chapter, tables/*.json table, .scene.json scene, .png/.jpg
// image, .ogg/.wav sound, .ttf/.otf font, .txt/.csv and every other .json
// text). The packer refuses, naming the file: a file no bundle includes, a
// duplicate key, a name outside [A-Za-z0-9_./-], an unknown extension, text
// that is no UTF-8, JSON that does not parse, and files over 64 MiB.
//
// Output: OUT/catalog.json and OUT/bundles/<name>-<hash>.zip (older bundles
// there are removed), local files under the local folder. The zips are
// deterministic (ZipWriter), so the same input gives the same bytes and hashes.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Catalog.hpp"

namespace vt::pack {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    std::string catalogPath = "vt-content://local";
    // Where local files go; default OUT/local.
    std::optional<std::filesystem::path> localOut;
    // Checks everything and writes nothing.
    bool check = false;
};

struct PackResult {
    content::Catalog catalog;
    std::string catalogText;
    // Paths under the content folder, sorted.
    std::vector<std::string> localFiles;
    std::vector<std::string> excludedFiles;
};

// Throws PackError naming the first refused file or setting.
PackResult Pack(const PackOptions& options);

// The key and kind of a path under the content folder; no value for an
// extension without a kind.
struct KeyAndKind {
    std::string key;
    content::AssetKind kind;
};
std::optional<KeyAndKind> KeyOf(const std::string& path);

}  // namespace vt::pack
