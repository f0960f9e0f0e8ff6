#pragma once
// Lays out styled characters glyph by glyph: each code point takes its face from
// the font stack, advances by the face's metrics (with kerning inside one face
// and the character spacing), lines wrap at the allowed breaks (LineBreaking),
// and lines are aligned in the rectangle. Positions are relative to the
// rectangle's top-left corner, y growing upwards (so baselines are negative).
//
// The result is plain data: the text widget keeps it until its text, settings,
// size or the font list change, and places it on screen every frame for free.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.hpp"
#include "ui/text/IFontFace.hpp"
#include "ui/text/RichText.hpp"

namespace vt::ui {

class FontStack;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class VerticalOverflow { Overflow, Truncate };

struct TextSettings {
    const IFontFace* font = nullptr;  // the text's own face (null: the fallback list alone)
    int size = 28;     // in canvas units, like <size=n>
    float scale = 1;   // pixels per canvas unit
    float width = 0;   // of the rectangle, in pixels
    float height = 0;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    float characterSpacing = 0;  // canvas units added after every glyph
    float lineSpacing = 1;       // multiplies the line height
    engine::Color color{1, 1, 1, 1};
};

struct LaidGlyph {
    char32_t codePoint = 0;
    const IFontFace* face = nullptr;
    int size = 0;  // pixel size
    bool bold = false;
    bool italic = false;
    bool tagColor = false;  // coloured by a tag rather than the widget
    engine::Color color;
    float x = 0;         // pen at the glyph's left end
    float baseline = 0;  // y of its line's baseline (negative: below the top)
    float advance = 0;
    int index = 0;  // the character's index in the text without tags
};

struct LaidLine {
    std::size_t first = 0;  // into glyphs
    std::size_t count = 0;
    float width = 0;
    float baseline = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // without line breaks and trailing spaces
    std::vector<LaidLine> lines;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
    bool fits = true;  // everything inside the rectangle
    std::string text;  // the laid-out lines joined by "\n", without tags
};

class TextLayout {
public:
    static TextLayoutResult Run(const std::vector<StyledChar>& characters, const TextSettings& settings,
                                FontStack& fonts);
    // The largest whole size from min to max at which the text fits (min when
    // none does).
    static int FitSize(const std::vector<StyledChar>& characters, TextSettings settings, FontStack& fonts,
                       int minSize, int maxSize);
};

}  // namespace vt::ui
