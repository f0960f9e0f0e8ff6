#pragma once
// One font face as the text layout sees it: which code points it has, its line
// metrics and each glyph's advance at a pixel size. The layout places glyphs
// from these numbers alone, so the headless faces (NullFontFace) and the SDL2_ttf
// faces lay out through the same code; only drawing the glyph bitmaps belongs to
// the back end, which finds its face again by Key().
//
// All sizes are in screen pixels at the given pixel size; y grows upwards, so
// a descent is negative.

#include <string>

namespace vt::ui {

enum class FontStyle : unsigned char { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline FontStyle StyleOf(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

struct FontMetrics {
    float ascent = 0;      // baseline to the top of the tallest glyph
    float descent = 0;     // baseline to the bottom of the lowest (negative)
    float lineHeight = 0;  // baseline to baseline
};

struct GlyphMetrics {
    float advance = 0;  // pen movement after the glyph
};

class IFontFace {
public:
    virtual ~IFontFace() = default;
    // The asset key the face was loaded from ("fonts/ui"); the back end draws by it.
    virtual const std::string& Key() const = 0;
    // Whether the face has a glyph of its own for the code point.
    virtual bool HasGlyph(char32_t codePoint) const = 0;
    virtual FontMetrics Metrics(int pixelSize) const = 0;
    virtual GlyphMetrics Glyph(char32_t codePoint, int pixelSize, FontStyle style) const = 0;
    // Extra pen movement between two glyphs of this face (usually 0 or negative).
    virtual float Kerning(char32_t left, char32_t right, int pixelSize) const {
        (void)left;
        (void)right;
        (void)pixelSize;
        return 0;
    }
};

}  // namespace vt::ui
