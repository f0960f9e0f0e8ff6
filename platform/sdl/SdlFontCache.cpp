/*
 * Loads font files by key and opens them at the sizes and styles asked for, remembering failures
 * as well as successes. Font and HasFace get the file through Bytes, which looks in _files, then
 * in _missing, then in the assets. HasGlyph and PickFace build on Font. The cache owns every font
 * it returns, so callers must not close one or use it after the cache is gone.
 */
#include "sdl/SdlFontCache.hpp"

#include <SDL_ttf.h>

#include "engine/assets/IAssetSource.hpp"
#include "log/Log.hpp"

namespace vt::sdl {
namespace {

// A size key that also tells the style apart (a style is a state of the font).
int SizeKey(int pixelSize, int style) {
    // The style fills the low four bits: 24 pixels in italic (2) gives 24 * 16 + 2 = 386.
    return pixelSize * 16 + (style & 15);
}

}  // namespace

SdlFontCache::SdlFontCache(const engine::IAssetSource* assets) : _assets(assets) {}

SdlFontCache::~SdlFontCache() {
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            // The members outlive the destructor's body, so the bytes the fonts read from are
            // still there while they close.
            TTF_CloseFont(font);
        }
    }
}

void SdlFontCache::AddFile(std::string key, std::string bytes) {
    _missing.erase(key);
    _files[std::move(key)] = std::make_shared<const std::string>(std::move(bytes));
}

const std::string* SdlFontCache::Bytes(std::string_view key) {
    if (const auto found = _files.find(key); found != _files.end()) {
        return found->second.get();
    }
    // A failed search is not repeated, which saves reading the assets again and keeps the warning
    // to one.
    if (_missing.count(key) != 0) {
        return nullptr;
    }
    if (_assets != nullptr) {
        // The empty extension comes last, for a key that is already the full file name.
        for (const char* extension : {".ttf", ".otf", ""}) {
            if (auto bytes = _assets->Read(std::string(key) + extension)) {
                auto held = std::make_shared<const std::string>(std::move(*bytes));
                // Moving the shared pointer into the map does not move the string, so this address
                // stays good.
                const std::string* raw = held.get();
                _files.emplace(std::string(key), std::move(held));
                return raw;
            }
        }
    }
    log::Warning("{}: no such font file (.ttf or .otf); its text falls back to the next face", key);
    _missing.emplace(key);
    return nullptr;
}

bool SdlFontCache::HasFace(std::string_view key) {
    return Bytes(key) != nullptr;
}

TTF_Font* SdlFontCache::Font(std::string_view key, int pixelSize, int style) {
    pixelSize = std::max(1, pixelSize);
    const auto slot = std::make_pair(std::string(key), SizeKey(pixelSize, style));
    if (const auto found = _fonts.find(slot); found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = nullptr;
    if (const std::string* bytes = Bytes(key)) {
        // The bytes stay alive in _files for as long as the font is open.
        SDL_RWops* input = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        font = input != nullptr ? TTF_OpenFontRW(input, 1, pixelSize) : nullptr;
        if (font == nullptr) {
            log::Warning("{}: the font could not be opened: {}", key, TTF_GetError());
        } else {
            TTF_SetFontStyle(font, style);
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        }
    }
    // A null font is stored too, so a file that cannot be opened is not tried or warned about
    // again at this size and style.
    _fonts.emplace(slot, font);
    return font;
}

bool SdlFontCache::HasGlyph(std::string_view key, char32_t codePoint) {
    // One fixed size serves all coverage questions, so they open a single font per face.
    TTF_Font* font = Font(key, 16);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

std::string SdlFontCache::PickFace(const std::vector<std::string>& stack, char32_t codePoint) {
    for (const std::string& key : stack) {
        if (HasGlyph(key, codePoint)) {
            return key;
        }
    }
    // An empty stack gives an empty key.
    return stack.empty() ? std::string() : stack.front();
}

}  // namespace vt::sdl
