#include "sdl/SdlFonts.hpp"

#include <SDL_ttf.h>

#include "sdl/SdlFontCache.hpp"

namespace vt::sdl {
namespace {

int StyleBits(ui::FontStyle style) {
    const auto bits = static_cast<unsigned>(style);
    return ((bits & 1U) != 0 ? TTF_STYLE_BOLD : 0) | ((bits & 2U) != 0 ? TTF_STYLE_ITALIC : 0);
}

}  // namespace

bool SdlFontFace::HasGlyph(char32_t codePoint) const {
    return _cache.HasGlyph(_key, codePoint);
}

ui::FontMetrics SdlFontFace::Metrics(int pixelSize) const {
    TTF_Font* font = _cache.Font(_key, pixelSize);
    if (font == nullptr) {
        const auto size = static_cast<float>(pixelSize);
        return {size * 0.8F, -size * 0.2F, size};
    }
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

ui::GlyphMetrics SdlFontFace::Glyph(char32_t codePoint, int pixelSize, ui::FontStyle style) const {
    TTF_Font* font = _cache.Font(_key, pixelSize, StyleBits(style));
    int advance = 0;
    if (font == nullptr ||
        TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        return {static_cast<float>(pixelSize) / 2};
    }
    return {static_cast<float>(advance)};
}

float SdlFontFace::Kerning(char32_t left, char32_t right, int pixelSize) const {
    TTF_Font* font = _cache.Font(_key, pixelSize);
    if (font == nullptr) {
        return 0;
    }
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

std::shared_ptr<const ui::IFontFace> SdlFonts::Face(std::string_view key) {
    if (const auto found = _faces.find(key); found != _faces.end()) {
        return found->second;
    }
    if (!_cache.HasFace(key)) {
        return nullptr;  // the cache warned once
    }
    auto face = std::make_shared<const SdlFontFace>(std::string(key), _cache);
    _faces.emplace(std::string(key), face);
    return face;
}

}  // namespace vt::sdl
