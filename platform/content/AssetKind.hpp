#pragma once
// What an asset of the catalog is, which decides how its bytes are read: the
// text kinds (plain text, scenario chapters, designer tables, scene files) are
// UTF-8 checked and decoded here; pictures, sounds and fonts by the decoders
// the engine registers.

#include <optional>
#include <string_view>

namespace vt::content {

enum class AssetKind { Text, Chapter, Table, Scene, Image, Sound, Font };

// "text", "chapter", "table", "scene", "image", "sound", "font".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);
// The kinds whose bytes are UTF-8 text.
bool IsTextKind(AssetKind kind);

}  // namespace vt::content
