/*
 * Turns styled characters into glyphs with positions, in passes that each build on the one before.
 * Run first measures each character, then cuts the text into ranges of character indexes, then
 * places the ranges as lines from the top down, and only then truncates and aligns, because both
 * need the finished line widths and the total height. FitSize calls Run over and over with
 * different sizes and looks only at whether the text fits. Nothing is kept between calls; the
 * faces come from the font stack passed in.
 */
#include "ui/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "ui/text/CodePoints.hpp"
#include "ui/text/FontStack.hpp"
#include "ui/text/LineBreaking.hpp"

namespace vt::ui {
namespace {

// One entry per character, at the same index. A line break keeps these defaults. A character with
// no face has a pixel size but zero advance, and is still laid out as a glyph with a null face.
struct Measured {
    const IFontFace* face = nullptr;
    int pixelSize = 0;
    float advance = 0;
};

// The share of a line's free width that goes to its left: 0 for left, 0.5 for centre, 1 for right.
float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5F;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return 1;
        default: return 0;
    }
}

// The share of the free height that goes above the text: 0 for upper, 0.5 for middle, 1 for lower.
float VerticalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5F;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return 1;
        default: return 0;
    }
}

constexpr float TabSpaces = 4;

}  // namespace

TextLayoutResult TextLayout::Run(const std::vector<StyledChar>& characters, const TextSettings& settings,
                                 FontStack& fonts) {
    TextLayoutResult result;
    const std::size_t count = characters.size();
    const float scale = settings.scale > 0 ? settings.scale : 1;
    // Rounded to whole pixels and never below 1: size 28 at scale 1.5 gives 42.
    const int basePixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.size) * scale)));
    const float spacing = settings.characterSpacing * scale;

    // Faces and advances, glyph by glyph.
    std::vector<Measured> measured(count);
    for (std::size_t i = 0; i < count; ++i) {
        const StyledChar& c = characters[i];
        if (c.codePoint == U'\n') {
            continue;
        }
        Measured& m = measured[i];
        m.pixelSize = c.size > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(c.size) * scale)))
                                 : basePixels;
        // A tab is blank space four spaces wide: no face has a glyph for it.
        const bool tab = c.codePoint == U'\t';
        m.face = fonts.Pick(settings.font, tab ? U' ' : c.codePoint);
        if (m.face == nullptr) {
            continue;
        }
        m.advance = (tab ? TabSpaces : 1) *
                        m.face->Glyph(tab ? U' ' : c.codePoint, m.pixelSize, StyleOf(c.bold, c.italic)).advance +
                    spacing;
        // Kerning goes into the previous character's advance, which moves this one. It has to be
        // settled here, since the wrapping below adds up the advances.
        if (i > 0 && measured[i - 1].face == m.face && characters[i - 1].codePoint != U'\n') {
            measured[i - 1].advance += m.face->Kerning(characters[i - 1].codePoint, c.codePoint, m.pixelSize);
        }
    }

    // Lines: [start, end) ranges of characters, without the line break.
    struct Range {
        std::size_t start;
        std::size_t end;
    };
    std::vector<Range> ranges;
    const bool wrap = settings.wrap && settings.width > 0;
    // The small slack keeps a line that fills the width exactly from wrapping because of float
    // rounding.
    const float limit = settings.width + 0.001F;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    float x = 0;
    // Returns the index where the main loop resumes, so the skipped spaces belong to no line.
    auto startLine = [&](std::size_t at) {
        // A wrapped line does not start with the spaces it broke at.
        while (at < count && IsSpace(characters[at].codePoint)) {
            ++at;
        }
        lineStart = at;
        lastBreak = at;
        return at;
    };
    std::size_t i = 0;
    while (i < count) {
        const char32_t c = characters[i].codePoint;
        if (c == U'\n') {
            ranges.push_back({lineStart, i});
            lineStart = i + 1;
            lastBreak = lineStart;
            x = 0;
            ++i;
            continue;
        }
        // Checked before the overflow test, so a break allowed right before this character can
        // already be used for it.
        if (i > lineStart && CanBreakBetween(characters[i - 1].codePoint, c)) {
            lastBreak = i;
        }
        // Requiring i > lineStart gives every wrapped line at least one character, so the loop
        // moves on even when a single glyph is wider than the rectangle. Spaces never cause a wrap
        // themselves.
        if (wrap && i > lineStart && !IsSpace(c) && x + measured[i].advance > limit) {
            // Goes back to the last allowed break, or cuts right here when the line has none. If
            // "ab cd" overflows at "d" (index 4) and the last break is 3, the line is [0, 3) and
            // "c" is added up again on the next line.
            std::size_t at = lastBreak > lineStart ? lastBreak : i;
            if (at == i && lastBreak <= lineStart && IsClosingPunctuation(c) && i - 1 > lineStart) {
                at = i - 1;  // a word wider than the line: keep the mark with the character before it
            }
            ranges.push_back({lineStart, at});
            i = startLine(at);
            x = 0;
            continue;
        }
        x += measured[i].advance;
        ++i;
    }
    // Runs for any input, so empty text gives one empty line, and text ending in a line break
    // gives an empty last line.
    ranges.push_back({lineStart, count});

    // Place the lines from the top.
    const FontMetrics base = settings.font != nullptr ? settings.font->Metrics(basePixels)
                             : !fonts.Fallbacks().empty() ? fonts.Fallbacks().front()->Metrics(basePixels)
                                                          : FontMetrics{basePixels * 0.8F, basePixels * -0.2F,
                                                                        static_cast<float>(basePixels)};
    float top = 0;
    result.lines.reserve(ranges.size());
    result.glyphs.reserve(count);
    std::size_t lineIndex = 0;
    std::vector<float> lineBottoms;  // distance from the top to each line's bottom
    for (const Range& range : ranges) {
        float ascent = 0;
        float lineHeight = 0;
        // The tallest face and size on the line set its height and ascent, so one larger <size=n>
        // character pushes the whole line down. Trailing spaces count here, though they are
        // dropped below.
        for (std::size_t k = range.start; k < range.end; ++k) {
            if (measured[k].face == nullptr) {
                continue;
            }
            const FontMetrics metrics = measured[k].face->Metrics(measured[k].pixelSize);
            ascent = std::max(ascent, metrics.ascent);
            lineHeight = std::max(lineHeight, metrics.lineHeight);
        }
        // An empty line has no glyph to measure, so it takes the height of the text's own size.
        if (lineHeight <= 0) {
            ascent = base.ascent;
            lineHeight = base.lineHeight;
        }
        std::size_t end = range.end;
        while (end > range.start && IsSpace(characters[end - 1].codePoint)) {
            --end;  // trailing spaces hang past the edge
        }
        LaidLine line;
        line.first = result.glyphs.size();
        line.baseline = top - ascent;
        float pen = 0;
        for (std::size_t k = range.start; k < end; ++k) {
            const StyledChar& c = characters[k];
            LaidGlyph glyph;
            glyph.codePoint = c.codePoint == U'\t' ? U' ' : c.codePoint;
            glyph.face = measured[k].face;
            glyph.size = measured[k].pixelSize;
            glyph.bold = c.bold;
            glyph.italic = c.italic;
            glyph.tagColor = c.hasColor;
            glyph.color = c.hasColor ? c.color : settings.color;
            glyph.x = pen;
            glyph.baseline = line.baseline;
            glyph.advance = measured[k].advance;
            glyph.index = static_cast<int>(k);
            pen += measured[k].advance;
            result.glyphs.push_back(glyph);
        }
        line.count = result.glyphs.size() - line.first;
        line.width = pen;
        result.width = std::max(result.width, pen);
        // The bottom uses the plain line height, while the step to the next line also takes the
        // line spacing, except after the last line. Two lines of 30 with spacing 1.5 have their
        // bottoms at 30 and 75, and the total height is 75.
        lineBottoms.push_back(-(top - lineHeight));
        const float step = lineHeight * (lineIndex + 1 < ranges.size() ? settings.lineSpacing : 1);
        top -= step;
        result.lines.push_back(line);
        ++lineIndex;
    }
    result.height = -top;

    // Lines below the rectangle go when the text truncates; the rest is aligned.
    result.fits = result.height <= settings.height + 0.001F && (wrap || result.width <= limit);
    // The fits flag is already set by now, so it tells whether the full text fitted, not what is
    // left after the cut.
    if (settings.overflow == VerticalOverflow::Truncate && !result.lines.empty()) {
        std::size_t kept = 0;
        // Only whole lines stay. With bottoms at 30 and 75 and a height of 60, one line is kept
        // and the text height becomes 30.
        while (kept < result.lines.size() && lineBottoms[kept] <= settings.height + 0.001F) {
            ++kept;
        }
        if (kept < result.lines.size()) {
            // Glyphs are stored in line order, so cutting at the first dropped line's first glyph
            // removes that line and all later ones.
            result.glyphs.resize(result.lines[kept].first);
            result.lines.resize(kept);
            result.height = kept > 0 ? lineBottoms[kept - 1] : 0;
            result.width = 0;
            for (const LaidLine& line : result.lines) {
                result.width = std::max(result.width, line.width);
            }
        }
    }
    // Text of height 40 in a rectangle of 100 moves down 30 when centred. The difference is
    // negative when the text is too tall, so centred text then spills equally over top and bottom.
    const float dy = (settings.height - result.height) * VerticalFactor(settings.alignment);
    const float fx = HorizontalFactor(settings.alignment);
    for (LaidLine& line : result.lines) {
        // Each line is shifted by its own width: a line of 120 in a rectangle of 200 moves right
        // by 40 when centred.
        const float dx = (settings.width - line.width) * fx;
        line.baseline -= dy;
        for (std::size_t g = line.first; g < line.first + line.count; ++g) {
            result.glyphs[g].x += dx;
            result.glyphs[g].baseline -= dy;
        }
    }
    // Built from the glyphs that were kept, so truncated lines are absent, tabs read as spaces,
    // and wraps appear as line breaks.
    for (std::size_t l = 0; l < result.lines.size(); ++l) {
        if (l > 0) {
            result.text.push_back('\n');
        }
        const LaidLine& line = result.lines[l];
        for (std::size_t g = line.first; g < line.first + line.count; ++g) {
            AppendUtf8(result.text, result.glyphs[g].codePoint);
        }
    }
    return result;
}

// A binary search, which relies on smaller sizes fitting whenever a larger one does. From 10 to 40
// it tries 25, then 33 if that fits or 17 if not. Characters with their own <size=n> keep it at
// every step, so only the rest shrinks. The settings are a copy, so the caller's stay as they
// were.
int TextLayout::FitSize(const std::vector<StyledChar>& characters, TextSettings settings, FontStack& fonts,
                        int minSize, int maxSize) {
    if (maxSize < minSize) {
        std::swap(minSize, maxSize);
    }
    // If the maximum is below 1 as well, the loop does not run and the result is 1.
    minSize = std::max(minSize, 1);
    int best = minSize;
    int low = minSize;
    int high = maxSize;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        settings.size = middle;
        settings.overflow = VerticalOverflow::Overflow;
        if (Run(characters, settings, fonts).fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace vt::ui
