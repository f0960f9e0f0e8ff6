/*
 * Hands out one shared face per key, either declared beforehand or created on first request.
 */
#include "ui/text/NullFonts.hpp"

namespace vt::ui {

void NullFonts::Add(std::string key, NullFontFace::Coverage coverage) {
    // The key is copied here because the next line moves it into the map.
    auto face = std::make_shared<const NullFontFace>(key, coverage);
    _faces[std::move(key)] = std::move(face);
}

std::shared_ptr<const IFontFace> NullFonts::Face(std::string_view key) {
    const auto found = _faces.find(key);
    if (found != _faces.end()) {
        return found->second;
    }
    auto face = std::make_shared<const NullFontFace>(std::string(key));
    _faces.emplace(std::string(key), face);
    return face;
}

}  // namespace vt::ui
