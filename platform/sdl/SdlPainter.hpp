#pragma once
// Draws a frame's draw list onto an SDL renderer's current target, the same
// list the headless renderer records: sprites, particles, glyphs and widget
// meshes as textured triangles (SDL_RenderGeometry), fades as blended
// rectangles, masks as clip rectangles, and the image effects on the pixels
// drawn so far in their viewport. Pictures come from the command (run-time
// pixels) or from the assets by key (".png", ".jpg"), decoded once and kept;
// one that cannot be read is drawn magenta, with one warning.
//
// Rectangles of the list have their origin at the lower left; SDL's at the top
// left: every rectangle is turned over against the target's height.
//
// What cannot show is not drawn, for the same pixels at less cost: the commands
// under the last one that paints the whole target opaque (a loading screen, a
// fade at full strength, a background picture with no transparency), and glyphs
// wholly outside the target or their clip. A rectangle of one colour on whole
// pixels is filled rather than drawn as two triangles.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/math/RectInt.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/IImageCodec.hpp"
#include "sdl/SdlSurfaces.hpp"

namespace vt::engine {
class IAssetSource;
}

namespace vt::sdl {

class SdlFontCache;

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, const engine::IAssetSource* assets, const engine::IImageCodec& codec,
               SdlFontCache& fonts);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Draws the list onto the current target (width x height pixels).
    void Paint(const engine::DrawList& list, int width, int height);
    // The current target's pixels inside `pixels` (origin lower left), rows top first.
    engine::Image Read(engine::RectInt pixels, int height) const;

    // The faces a text without laid-out glyphs is drawn with, first that has
    // the character first (default: "fonts/ui-latin", "fonts/ui-jp").
    void SetFallbackStack(std::vector<std::string> stack) {
        _stack = std::move(stack);
        ++_generation;
    }
    // Grows whenever the same list would be drawn differently (a new stack).
    std::uint64_t Generation() const { return _generation; }

private:
    struct Glyph {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };

    SDL_Texture* TextureOf(const engine::DrawCommand& command);
    SDL_Texture* TextureForKey(const std::string& key);
    SDL_Texture* Upload(const engine::Image& image);
    // The texture behind a sprite, particle or fade command.
    SDL_Texture* QuadTexture(const engine::DrawCommand& command);
    // Whether the command paints every pixel of the target opaque.
    bool CoversTarget(const engine::DrawCommand& command, int width, int height);
    SDL_Texture* White();
    SDL_Texture* Magenta();
    const Glyph* GlyphOf(const std::string& face, char32_t codePoint, int pixelSize, int style);

    void DrawQuad(SDL_Texture* texture, const engine::RectF& rect, engine::Color color, bool flipX, bool flipY,
                  int height);
    void DrawText(const engine::DrawCommand& command, int width, int height);
    void DrawUnlaidText(const engine::DrawCommand& command, int height);
    void DrawMesh(const engine::DrawCommand& command, int height);
    void ApplyEffect(const engine::DrawCommand& command, int width, int height);
    void Clip(const engine::DrawCommand& command, int height);

    SDL_Renderer* _renderer;
    const engine::IAssetSource* _assets;
    const engine::IImageCodec& _codec;
    SdlFontCache& _fonts;
    std::vector<std::string> _stack{"fonts/ui-latin", "fonts/ui-jp"};
    std::map<std::string, SDL_Texture*, std::less<>> _byKey;
    std::vector<TexturePtr> _owned;
    std::map<const engine::Image*, std::pair<std::weak_ptr<const engine::Image>, TexturePtr>> _runtime;
    std::map<std::tuple<std::string, char32_t, int, int>, Glyph> _glyphs;
    // Textures with no transparent texel (of Upload; a freed one leaves).
    std::unordered_set<const SDL_Texture*> _opaque;
    TexturePtr _white;
    TexturePtr _magenta;
    TexturePtr _effectTexture;
    int _effectWidth = 0;
    int _effectHeight = 0;
    std::uint64_t _generation = 0;
};

}  // namespace vt::sdl
