#pragma once
// The assets the content system decodes itself: the text kinds. Their bytes
// must be UTF-8 (a byte-order mark is dropped); a scene file is parsed JSON
// with its members in file order. `RawAsset` is any asset's bytes as they
// are stored, for callers that decode on their own (the engine's asset source).

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vt::content {

// Any text kind: plain text, a chapter, a table or a scene file, as text.
struct TextAsset {
    std::string text;
};

// A scenario chapter (rows of tab-separated cells).
struct ChapterAsset {
    std::string text;
};

// A designer table's JSON text.
struct TableAsset {
    std::string text;
};

// A scene file, parsed.
struct SceneFile {
    nlohmann::ordered_json json;
};

// The stored bytes of any asset.
struct RawAsset {
    std::vector<std::uint8_t> bytes;
};

}  // namespace vt::content
