/*
 * Translates asset kinds to their names and back by scanning one shared table, so both directions
 * agree.
 */
#include "content/AssetKind.hpp"

#include <array>
#include <utility>

namespace vt::content {
namespace {

// A new kind needs a row here and a larger array size.
constexpr std::array<std::pair<AssetKind, std::string_view>, 7> Names{{
    {AssetKind::Text, "text"},
    {AssetKind::Chapter, "chapter"},
    {AssetKind::Table, "table"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Image, "image"},
    {AssetKind::Sound, "sound"},
    {AssetKind::Font, "font"},
}};

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (const auto& [value, name] : Names) {
        if (value == kind) {
            return name;
        }
    }
    // A kind without a row is named as plain text.
    return "text";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (const auto& [value, text] : Names) {
        // The match is exact, including case: "Text" gives nothing.
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsTextKind(AssetKind kind) {
    return kind == AssetKind::Text || kind == AssetKind::Chapter || kind == AssetKind::Table ||
           kind == AssetKind::Scene;
}

}  // namespace vt::content
