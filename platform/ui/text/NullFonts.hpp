#pragma once
// The font library of headless runs: every key answers with a NullFontFace that
// has every glyph, unless a test declared the key with a narrower coverage.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/text/IFontLibrary.hpp"
#include "ui/text/NullFontFace.hpp"

namespace vt::ui {

class NullFonts final : public IFontLibrary {
public:
    // Declares (or redeclares) the face of a key.
    void Add(std::string key, NullFontFace::Coverage coverage);
    std::shared_ptr<const IFontFace> Face(std::string_view key) override;

private:
    std::map<std::string, std::shared_ptr<const NullFontFace>, std::less<>> _faces;
};

}  // namespace vt::ui
