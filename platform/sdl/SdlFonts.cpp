/*
 * Answers the text layout's questions about a face (coverage, line metrics, advances, kerning) and
 * remembers each answer, because layout asks the same ones again and again. SdlFonts hands out one
 * shared SdlFontFace per key, and each face asks the font cache only for what its own maps lack.
 * The question methods are const yet fill these maps. The fonts belong to the cache, so a face
 * must not be used after the cache is destroyed.
 */
#include "sdl/SdlFonts.hpp"

#include <SDL_ttf.h>

#include "sdl/SdlFontCache.hpp"

namespace vt::sdl {
namespace {

int StyleBits(ui::FontStyle style) {
    const auto bits = static_cast<unsigned>(style);
    // Bit 1 is bold and bit 2 italic, so a style value of 3 sets both SDL_ttf flags.
    return ((bits & 1U) != 0 ? TTF_STYLE_BOLD : 0) | ((bits & 2U) != 0 ? TTF_STYLE_ITALIC : 0);
}

}  // namespace

// The cache's font at a size and style (null: the file cannot be opened).
TTF_Font* SdlFontFace::FontAt(int pixelSize, int style) const {
    const int slot = pixelSize * 16 + (style & 15);
    if (const auto found = _fonts.find(slot); found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = _cache.Font(_key, pixelSize, style);
    // Null is kept as well, so a font that failed to open is not asked for again.
    _fonts.emplace(slot, font);
    return font;
}

bool SdlFontFace::HasGlyph(char32_t codePoint) const {
    if (const auto found = _coverage.find(codePoint); found != _coverage.end()) {
        return found->second;
    }
    const bool has = _cache.HasGlyph(_key, codePoint);
    _coverage.emplace(codePoint, has);
    return has;
}

ui::FontMetrics SdlFontFace::Metrics(int pixelSize) const {
    if (const auto found = _metrics.find(pixelSize); found != _metrics.end()) {
        return found->second;
    }
    ui::FontMetrics metrics;
    // Measured in the regular style, so bold and italic runs share the line height of plain text.
    if (TTF_Font* font = FontAt(pixelSize, 0)) {
        metrics = {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontDescent(font)),
                   static_cast<float>(TTF_FontLineSkip(font))};
    } else {
        const auto size = static_cast<float>(pixelSize);
        // Estimates that keep layout going without a font: 20 pixels give ascent 16, descent -4
        // and line skip 20. The descent is negative, as SDL_ttf reports it.
        metrics = {size * 0.8F, -size * 0.2F, size};
    }
    _metrics.emplace(pixelSize, metrics);
    return metrics;
}

ui::GlyphMetrics SdlFontFace::Glyph(char32_t codePoint, int pixelSize, ui::FontStyle style) const {
    // Packs three values into one key without overlap: a code point fits in 21 bits, the size
    // takes the next 32 and the style starts at bit 53. "A" (65) at 16 pixels, style 0, gives 16 *
    // 2097152 + 65 = 33554497.
    const std::uint64_t slot = static_cast<std::uint64_t>(codePoint) |
                               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixelSize)) << 21U) |
                               (static_cast<std::uint64_t>(style) << 53U);
    if (const auto found = _advances.find(slot); found != _advances.end()) {
        return {found->second};
    }
    TTF_Font* font = FontAt(pixelSize, StyleBits(style));
    int advance = 0;
    // Half the size stands in when the font or the glyph's metrics cannot be had, so 20 pixels
    // advance by 10.
    float measured = static_cast<float>(pixelSize) / 2;
    if (font != nullptr &&
        TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        measured = static_cast<float>(advance);
    }
    _advances.emplace(slot, measured);
    return {measured};
}

float SdlFontFace::Kerning(char32_t left, char32_t right, int pixelSize) const {
    // Code points take 21 bits each; sizes past 4095 pixels are not kept.
    const bool kept = pixelSize >= 0 && pixelSize < 4096;
    // The two code points sit in different bits, so "AV" and "VA" have separate entries. An unkept
    // size is packed as 0, but that key is then neither looked up nor stored.
    const std::uint64_t slot = static_cast<std::uint64_t>(left) | (static_cast<std::uint64_t>(right) << 21U) |
                               (static_cast<std::uint64_t>(kept ? pixelSize : 0) << 42U);
    if (kept) {
        if (const auto found = _kerning.find(slot); found != _kerning.end()) {
            return found->second;
        }
    }
    TTF_Font* font = FontAt(pixelSize, 0);
    const float kerning =
        font == nullptr ? 0
                        : static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(left),
                                                                            static_cast<Uint32>(right)));
    if (kept) {
        if (_kerning.size() >= MaxKeptPairs) {
            // Dropping everything loses no answers for good; pairs still in use are measured again
            // when next asked for.
            _kerning.clear();  // a bound for long texts of ever new pairs
        }
        _kerning.emplace(slot, kerning);
    }
    return kerning;
}

std::shared_ptr<const ui::IFontFace> SdlFonts::Face(std::string_view key) {
    if (const auto found = _faces.find(key); found != _faces.end()) {
        return found->second;
    }
    if (!_cache.HasFace(key)) {
        // The null is not stored in _faces, so a key whose file is added to the cache later can
        // still get a face.
        return nullptr;  // the cache warned once
    }
    auto face = std::make_shared<const SdlFontFace>(std::string(key), _cache);
    // Later callers get this same object and share the measurements it has gathered.
    _faces.emplace(std::string(key), face);
    return face;
}

}  // namespace vt::sdl
