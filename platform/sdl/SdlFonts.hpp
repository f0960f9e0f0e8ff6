#pragma once
// The UI's font library over SDL2_ttf: a face key ("fonts/ui-latin") answers
// with a face read from the assets through the font cache, whose glyph
// coverage, line metrics, advances and kerning come from the font file itself.
// The text layout places glyphs from these numbers; the painter draws the
// glyph bitmaps of the same faces by their keys, so what is laid out is what
// is drawn. A face file never changes under its key, so each answer is kept:
// a long text asks for the same few hundred glyphs thousands of times.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/text/IFontLibrary.hpp"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace vt::sdl {

class SdlFontCache;

class SdlFontFace final : public ui::IFontFace {
public:
    SdlFontFace(std::string key, SdlFontCache& cache) : _key(std::move(key)), _cache(cache) {}

    const std::string& Key() const override { return _key; }
    bool HasGlyph(char32_t codePoint) const override;
    ui::FontMetrics Metrics(int pixelSize) const override;
    ui::GlyphMetrics Glyph(char32_t codePoint, int pixelSize, ui::FontStyle style) const override;
    float Kerning(char32_t left, char32_t right, int pixelSize) const override;

private:
    static constexpr std::size_t MaxKeptPairs = 1 << 16;

    TTF_Font* FontAt(int pixelSize, int style) const;

    std::string _key;
    SdlFontCache& _cache;
    mutable std::unordered_map<int, TTF_Font*> _fonts;  // by size and style
    mutable std::unordered_map<char32_t, bool> _coverage;
    mutable std::unordered_map<std::uint64_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kerning;
    mutable std::unordered_map<int, ui::FontMetrics> _metrics;
};

class SdlFonts final : public ui::IFontLibrary {
public:
    // The cache must outlive the library and every face it handed out.
    explicit SdlFonts(SdlFontCache& cache) : _cache(cache) {}
    std::shared_ptr<const ui::IFontFace> Face(std::string_view key) override;

private:
    SdlFontCache& _cache;
    std::map<std::string, std::shared_ptr<const SdlFontFace>, std::less<>> _faces;
};

}  // namespace vt::sdl
