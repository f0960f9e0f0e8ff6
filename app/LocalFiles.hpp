#pragma once
// What the program reads from the files shipped beside it before any scene
// loads: the text table, the room-entry table and the UI's font stack.

#include <memory>
#include <string>
#include <vector>

#include "domain/ITextResourceReader.hpp"
#include "domain/InitialPositionData.hpp"

namespace vt::engine {
class IAssetSource;
}

namespace vt::app {

// Text resources by name from "text/<name>.csv" of an asset source (the
// text table is "Localize"). The source must outlive the reader.
class AssetTextResources final : public ITextResourceReader {
public:
    explicit AssetTextResources(const engine::IAssetSource& source) : _source(source) {}
    std::optional<std::string> ReadText(std::string_view name) const override;

private:
    const engine::IAssetSource& _source;
};

// The room-entry table from "data/InitialPositionData.json". A missing or
// unreadable file, or a row naming no room or facing, is warned about and
// left out: the player then enters that room at its origin.
InitialPositionData ReadInitialPositionData(const engine::IAssetSource& source);

// The UI's fallback faces from "fonts.json" ("stacks": {"ui": [...]}); empty
// (with a warning) when the file is missing or has none.
std::vector<std::string> ReadUiFontStack(const engine::IAssetSource& source);

}  // namespace vt::app
