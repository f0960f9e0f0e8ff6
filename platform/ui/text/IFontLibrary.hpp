#pragma once
// Where faces come from: a face by its asset key ("fonts/ui", "fonts/ipagothic"),
// loaded on first use and kept. NullFonts answers headless runs; the SDL back end
// answers with SDL2_ttf faces read through the asset store.

#include <memory>
#include <string_view>

#include "ui/text/IFontFace.hpp"

namespace vt::ui {

class IFontLibrary {
public:
    virtual ~IFontLibrary() = default;
    // The face of that key, or null (with a warning) when it cannot be loaded.
    virtual std::shared_ptr<const IFontFace> Face(std::string_view key) = 0;
};

}  // namespace vt::ui
