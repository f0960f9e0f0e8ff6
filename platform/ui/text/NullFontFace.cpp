/*
 * Computes glyph coverage and metrics by arithmetic from the character's width class and the pixel
 * size, with no font data.
 */
#include "ui/text/NullFontFace.hpp"

#include "ui/text/CodePoints.hpp"

namespace vt::ui {

bool NullFontFace::HasGlyph(char32_t codePoint) const {
    switch (_coverage) {
        case Coverage::NarrowOnly: return !IsWideCharacter(codePoint);
        case Coverage::WideOnly: return IsWideCharacter(codePoint);
        case Coverage::Everything: break;
    }
    return true;
}

FontMetrics NullFontFace::Metrics(int pixelSize) const {
    const auto size = static_cast<float>(pixelSize);
    // Size 20 gives 16, -4 and 20, so ascent minus descent fills the line exactly.
    return {size * 0.8F, size * -0.2F, size};
}

GlyphMetrics NullFontFace::Glyph(char32_t codePoint, int pixelSize, FontStyle) const {
    // Converted before halving, so a narrow character at size 15 advances 7.5, not 7.
    const auto size = static_cast<float>(pixelSize);
    return {IsWideCharacter(codePoint) ? size : size / 2};
}

}  // namespace vt::ui
