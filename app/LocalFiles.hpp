#pragma once
// What the program reads from the files shipped beside it before any scene
// loads: the text table, the room-entry table and the UI's font stack.

#include <memory>
#include <string>
#include <vector>

#include "domain/ITextResourceReader.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/MonthSpritesData.hpp"

namespace vt::engine {
class AssetStore;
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

// The month pictures named in "data/MonthSpritesData.json" ({"monthSpriteList":
// [{"monthsName", "image": picture key}]}), loaded through the engine's
// assets. A missing file or list gives no months, a row without a name is
// left out, a picture that is not there draws as the missing picture; each
// with a warning.
MonthSpritesData ReadMonthSpritesData(const engine::IAssetSource& source, engine::AssetStore& assets);

// The UI's fallback faces from "fonts.json" ("stacks": {"ui": [...]}); empty
// (with a warning) when the file is missing or has none.
std::vector<std::string> ReadUiFontStack(const engine::IAssetSource& source);

}  // namespace vt::app
