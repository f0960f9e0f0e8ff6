#pragma once
// The UI's font library over SDL2_ttf: a face key ("fonts/ui-latin") answers
// with a face read from the assets through the font cache, whose glyph
// coverage, line metrics, advances and kerning come from the font file itself.
// The text layout places glyphs from these numbers; the painter draws the
// glyph bitmaps of the same faces by their keys, so what is laid out is what
// is drawn.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/text/IFontLibrary.hpp"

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
    std::string _key;
    SdlFontCache& _cache;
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
