#pragma once
// The font files of the game opened through SDL2_ttf: a face key ("fonts/ui-latin")
// names the file key + ".ttf" (or ".otf") in the assets, opened once per pixel
// size and kept. SDL2_ttf 2 has no fallback fonts of its own, so the stack is
// ours: PickFace answers the first face of a stack that has a glyph for a code
// point (TTF_GlyphIsProvided32). A key with no readable file is warned about once.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace vt::engine {
class IAssetSource;
}

namespace vt::sdl {

class SdlFontCache {
public:
    // Fonts are read from `assets` (null: only files added by hand).
    explicit SdlFontCache(const engine::IAssetSource* assets);
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // The bytes of a face given directly (tests, system fonts).
    void AddFile(std::string key, std::string bytes);
    bool HasFace(std::string_view key);
    // The face at a pixel size with a style (TTF_STYLE_* bits), or null.
    TTF_Font* Font(std::string_view key, int pixelSize, int style = 0);
    bool HasGlyph(std::string_view key, char32_t codePoint);
    // The first face of the stack that has the code point; the first face of
    // the stack (which draws its missing-glyph box) when none has it.
    std::string PickFace(const std::vector<std::string>& stack, char32_t codePoint);

private:
    const std::string* Bytes(std::string_view key);

    const engine::IAssetSource* _assets;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> _files;
    std::set<std::string, std::less<>> _missing;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
};

}  // namespace vt::sdl
