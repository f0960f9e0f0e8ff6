#pragma once
// Which face draws a code point. A text names its own font; each code point takes
// the first face that has it: the text's face first, then the global fallback
// list (DejaVu Sans, then IPAGothic by default; the boot view replaces the list
// once the downloaded fonts are in). A code point no face has is drawn with the
// text's face (its missing-glyph box) and logged once per code point.
//
// Version() grows with every change of the list, so laid-out texts know when to
// lay out again (a language switch that brings in new faces).

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "ui/text/IFontFace.hpp"

namespace vt::ui {

class FontStack {
public:
    void SetFallbacks(std::vector<std::shared_ptr<const IFontFace>> faces);
    const std::vector<std::shared_ptr<const IFontFace>>& Fallbacks() const { return _fallbacks; }
    std::uint64_t Version() const { return _version; }

    // The face for the code point with `primary` first (null primary: the list
    // alone). Null only when there is neither a primary nor any fallback.
    const IFontFace* Pick(const IFontFace* primary, char32_t codePoint);

private:
    std::vector<std::shared_ptr<const IFontFace>> _fallbacks;
    std::unordered_set<char32_t> _reportedMissing;
    std::uint64_t _version = 1;
};

}  // namespace vt::ui
