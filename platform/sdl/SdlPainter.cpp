/*
 * Draws a DrawList onto an SDL renderer and reads pixels back from it. Paint searches backwards
 * for the last command that hides all beneath it, then draws from there in list order, setting the
 * clip before each command. Pictures, runtime images and glyphs become textures on first use and
 * are kept, so later frames cost a lookup. Upload records which textures are opaque, CoversTarget
 * relies on that record, and a runtime texture must leave it before being destroyed. The list's
 * origin is at the lower left and SDL's at the upper left, so y is flipped by the target's height.
 */
#include "sdl/SdlPainter.hpp"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>
#include <utf8cpp/utf8.h>

#include "engine/assets/IAssetSource.hpp"
#include "log/Log.hpp"
#include "sdl/ImageEffects.hpp"
#include "sdl/SdlFontCache.hpp"

namespace vt::sdl {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::RectF;

// Channels are clamped and rounded to the nearest step, so 0.5 becomes 128. The extra alpha is
// multiplied in before the clamp.
SDL_Color ToSdl(Color color, float alpha = 1) {
    const auto channel = [](float value) {
        return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255.0F + 0.5F);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

// A rectangle of the list (origin lower left) in SDL's pixels (origin top left).
SDL_Rect ToSdlRect(const RectF& rect, int height) {
    // The edges are rounded, not the size, so rectangles that touch still touch afterwards: x 0.4
    // with width 10.3 covers pixels 0 to 11, and a neighbour starting at 10.7 begins at 11.
    const int left = static_cast<int>(std::lround(rect.x));
    const int right = static_cast<int>(std::lround(rect.XMax()));
    const int top = height - static_cast<int>(std::lround(rect.YMax()));
    const int bottom = height - static_cast<int>(std::lround(rect.y));
    return {left, top, right - left, bottom - top};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const engine::IAssetSource* assets,
                       const engine::IImageCodec& codec, SdlFontCache& fonts)
    : _renderer(renderer), _assets(assets), _codec(codec), _fonts(fonts) {}

SdlPainter::~SdlPainter() = default;

// Answers a raw texture that the caller must take ownership of, or null for an empty image or a
// failed creation.
SDL_Texture* SdlPainter::Upload(const engine::Image& image) {
    if (image.IsEmpty()) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        log::Warning("A picture of {}x{} could not be uploaded: {}", image.width, image.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), static_cast<int>(image.Stride()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    bool opaque = true;
    // Alpha is every fourth byte from index 3 on, and the scan ends at the first one below 255.
    // One translucent pixel is enough to keep the picture from hiding what lies under it.
    for (std::size_t alpha = 3; alpha < image.pixels.size() && opaque; alpha += 4) {
        opaque = image.pixels[alpha] == 255;
    }
    if (opaque) {
        // The set holds bare addresses. An entry that outlived its texture could match a later
        // texture created at the same address and mark it opaque.
        _opaque.insert(texture);
    }
    return texture;
}

// Created on first use; if the upload fails, the next call tries again.
SDL_Texture* SdlPainter::White() {
    if (!_white) {
        _white.reset(Upload(engine::Image(1, 1, 255, 255, 255, 255)));
    }
    return _white.get();
}

SDL_Texture* SdlPainter::Magenta() {
    if (!_magenta) {
        _magenta.reset(Upload(engine::Image(1, 1, 255, 0, 255, 255)));
    }
    return _magenta.get();
}

SDL_Texture* SdlPainter::TextureForKey(const std::string& key) {
    if (const auto found = _byKey.find(key); found != _byKey.end()) {
        return found->second;
    }
    SDL_Texture* texture = nullptr;
    if (_assets != nullptr && key != "missing") {
        for (const char* extension : {".png", ".jpg", ".jpeg"}) {
            const std::string path = key + extension;
            if (const auto bytes = _assets->Read(path)) {
                if (const auto image = _codec.Decode(*bytes, path)) {
                    texture = Upload(*image);
                }
                // The first extension that can be read decides, even if its bytes do not decode; a
                // .jpg beside a broken .png is not tried.
                break;
            }
        }
    }
    if (texture != nullptr) {
        _owned.emplace_back(texture);
    } else {
        // The key "missing" asks for magenta on purpose, so it is neither looked up nor warned
        // about.
        if (key != "missing") {
            log::Warning("{}: no picture to draw; drawn magenta", key);
        }
        texture = Magenta();
    }
    _byKey.emplace(key, texture);
    return texture;
}

SDL_Texture* SdlPainter::TextureOf(const DrawCommand& command) {
    if (command.sprite && command.sprite->image) {
        const engine::Image* image = command.sprite->image.get();
        auto found = _runtime.find(image);
        // Entries are found by the image's address, which a new image may take over once the old
        // one is gone. The weak pointer tells them apart: if it has expired, the texture belongs
        // to the former image and is replaced.
        if (found == _runtime.end() || found->second.first.expired()) {
            if (found != _runtime.end()) {
                // This must come before insert_or_assign, which destroys the old texture.
                _opaque.erase(found->second.second.get());
            }
            TexturePtr texture(Upload(*image));
            found = _runtime.insert_or_assign(image, std::make_pair(std::weak_ptr<const engine::Image>(
                                                                        command.sprite->image),
                                                                    std::move(texture)))
                        .first;
        }
        // A failed upload stays stored as a null texture, so it is drawn magenta without another
        // attempt while the image lives.
        return found->second.second ? found->second.second.get() : Magenta();
    }
    // A sprite without an image goes by its name; with no name or key at all, the quad is a plain
    // colour.
    const std::string& key = command.sprite ? command.sprite->name : command.assetKey;
    if (key.empty()) {
        return White();
    }
    return TextureForKey(key);
}

// Answers null when the face or the glyph cannot be had. That outcome is stored too, as a Glyph
// without a texture, so rendering is not tried again for the same face, character, size and style.
const SdlPainter::Glyph* SdlPainter::GlyphOf(const std::string& face, char32_t codePoint, int pixelSize,
                                             int style) {
    const auto slot = std::make_tuple(face, codePoint, pixelSize, style);
    if (const auto found = _glyphs.find(slot); found != _glyphs.end()) {
        return found->second.texture ? &found->second : nullptr;
    }
    Glyph glyph;
    if (TTF_Font* font = _fonts.Font(face, pixelSize, style)) {
        // Rendered in white, so that the vertex tint alone gives the colour and one texture serves
        // text of any colour.
        SurfacePtr surface(
            TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            glyph.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
            glyph.width = surface->w;
            glyph.height = surface->h;
            glyph.ascent = TTF_FontAscent(font);
            if (glyph.texture) {
                SDL_SetTextureBlendMode(glyph.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
    }
    const auto stored = _glyphs.emplace(slot, std::move(glyph)).first;
    return stored->second.texture ? &stored->second : nullptr;
}

void SdlPainter::DrawQuad(SDL_Texture* texture, const RectF& rect, Color color, bool flipX, bool flipY,
                          int height) {
    const SDL_Color tint = ToSdl(color);
    if (texture == _white.get() && texture != nullptr) {
        // One colour on whole pixels: a fill covers the very pixels the two
        // triangles would, at a fraction of the cost.
        const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-4F; };
        if (whole(rect.x) && whole(rect.y) && whole(rect.width) && whole(rect.height)) {
            // Checked here because an opaque fill below writes without blending, and an invisible
            // or empty quad must leave the target untouched.
            if (tint.a == 0 || rect.width <= 0 || rect.height <= 0) {
                return;
            }
            const SDL_Rect area = ToSdlRect(rect, height);
            SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
            // A solid colour needs no blending with what is beneath; the usual mode is put back
            // after the fill.
            SDL_SetRenderDrawBlendMode(_renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderFillRect(_renderer, &area);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    const float left = rect.x;
    const float right = rect.XMax();
    const float top = static_cast<float>(height) - rect.YMax();
    const float bottom = static_cast<float>(height) - rect.y;
    // Flipping swaps the texture's ends and leaves the corners in place. Unflipped, v 0 is the
    // picture's first row and lands on the top edge: for y 100 and height 50 on a 750 high target,
    // that is 600.
    const float u0 = flipX ? 1.0F : 0.0F;
    const float u1 = 1.0F - u0;
    const float v0 = flipY ? 1.0F : 0.0F;
    const float v1 = 1.0F - v0;
    const SDL_Vertex vertices[4] = {
        {{left, top}, tint, {u0, v0}},
        {{right, top}, tint, {u1, v0}},
        {{right, bottom}, tint, {u1, v1}},
        {{left, bottom}, tint, {u0, v1}},
    };
    // Two triangles that share the diagonal from the upper left to the lower right corner.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void SdlPainter::DrawText(const DrawCommand& command, int width, int height) {
    if (!command.glyphs) {
        DrawUnlaidText(command, height);
        return;
    }
    // The part of the target where glyphs can show, in list coordinates. It only saves work, as
    // Paint has already set the renderer's clip.
    RectF visible{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (command.clipped) {
        const float left = std::max(visible.x, command.clipRect.x);
        const float bottom = std::max(visible.y, command.clipRect.y);
        const float right = std::min(visible.XMax(), command.clipRect.XMax());
        const float top = std::min(visible.YMax(), command.clipRect.YMax());
        visible = {left, bottom, right - left, top - bottom};
    }
    const engine::DrawText& text = *command.glyphs;
    for (const engine::DrawGlyph& glyph : text.glyphs) {
        // Spaces and line breaks have no ink, and a face index beyond the text's list has no font
        // to draw with.
        if (glyph.face >= text.faces.size() || glyph.codePoint == U' ' || glyph.codePoint == U'\n') {
            continue;
        }
        const int style = (glyph.bold ? TTF_STYLE_BOLD : 0) | (glyph.italic ? TTF_STYLE_ITALIC : 0);
        const Glyph* drawn = GlyphOf(text.faces[glyph.face], glyph.codePoint, glyph.pixelSize, style);
        if (drawn == nullptr) {
            continue;
        }
        // The pen lies on the baseline, and the box's lower edge is below it by whatever the
        // bitmap has beyond the ascent. With an ascent of 30 and a height of 40, the box starts 10
        // under the pen.
        const RectF box{glyph.pen.x, glyph.pen.y + static_cast<float>(drawn->ascent - drawn->height),
                        static_cast<float>(drawn->width), static_cast<float>(drawn->height)};
        if (box.XMax() <= visible.x || box.x >= visible.XMax() || box.YMax() <= visible.y ||
            box.y >= visible.YMax()) {
            continue;  // wholly outside the target or the clip: draws nothing
        }
        Color color = glyph.color;
        color.a *= command.groupAlpha;
        DrawQuad(drawn->texture.get(), box, color, false, false, height);
    }
}

void SdlPainter::DrawUnlaidText(const DrawCommand& command, int height) {
    // A text that no layout has placed: one line, left-aligned and centred in
    // its rectangle, each character from the first face of the stack that has it.
    if (command.text.empty() || command.screenRect.height <= 0) {
        return;
    }
    // Three quarters of the height, but at least 8: a height of 40 gives 30, and a height of 10
    // gives 7, raised to 8.
    const int pixelSize = std::max(8, static_cast<int>(command.screenRect.height * 0.75F));
    std::u32string codePoints;
    // The conversion throws on malformed bytes, and the whole text is then left out instead of
    // stopping the frame.
    try {
        codePoints = utf8::utf8to32(command.text);
    } catch (const utf8::exception&) {
        log::Warning("{}: the text is not UTF-8; not drawn", command.objectPath);
        return;
    }
    float pen = command.screenRect.x;
    for (const char32_t codePoint : codePoints) {
        const std::string face = _fonts.PickFace(_stack, codePoint);
        TTF_Font* font = _fonts.Font(face, pixelSize);
        if (font == nullptr) {
            continue;
        }
        // Centres the font's full height, then goes up from its lower edge to the baseline. The
        // descent is negative, so subtracting it raises the line: at y 0 and height 40, a font 36
        // high with descent -8 gives 0 + 2 + 8 = 10.
        const float baseline = command.screenRect.y +
                               (command.screenRect.height - static_cast<float>(TTF_FontHeight(font))) / 2 -
                               static_cast<float>(TTF_FontDescent(font));
        int advance = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), nullptr, nullptr, nullptr, nullptr, &advance);
        if (const Glyph* drawn = GlyphOf(face, codePoint, pixelSize, 0)) {
            const RectF box{pen, baseline + static_cast<float>(drawn->ascent - drawn->height),
                            static_cast<float>(drawn->width), static_cast<float>(drawn->height)};
            DrawQuad(drawn->texture.get(), box, command.color, false, false, height);
        }
        // The pen moves on even when no bitmap was drawn, so a character without a texture still
        // takes up its width.
        pen += static_cast<float>(advance);
    }
}

void SdlPainter::DrawMesh(const DrawCommand& command, int height) {
    if (!command.mesh || command.mesh->vertices.empty()) {
        return;
    }
    SDL_Texture* texture = command.assetKey.empty() && !command.sprite ? White() : TextureOf(command);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.mesh->vertices.size());
    for (const engine::DrawVertex& vertex : command.mesh->vertices) {
        // Both axes that point up in the list are turned over: the position by the target's
        // height, and v by 1 - v, so that v 1 is the picture's top row.
        vertices.push_back({{vertex.position.x, static_cast<float>(height) - vertex.position.y},
                            ToSdl(vertex.color, command.groupAlpha),
                            {vertex.uv.x, 1.0F - vertex.uv.y}});
    }
    std::vector<int> indices(command.mesh->indices.begin(), command.mesh->indices.end());
    const int vertexCount = static_cast<int>(vertices.size());
    // Indices outside the vertex array are dropped, since SDL is to look up only vertices that
    // exist.
    std::erase_if(indices, [vertexCount](int index) { return index < 0 || index >= vertexCount; });
    // SDL refuses a count that is not a multiple of three, so 8 indices are cut to 6.
    indices.resize(indices.size() / 3 * 3);
    // Without indices, null makes SDL take the vertices in order, three to a triangle.
    SDL_RenderGeometry(_renderer, texture, vertices.data(), vertexCount,
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// Works on what is already on the target: the area is read back, changed in memory and copied to
// the same place. It therefore depends on the commands beneath having been drawn first.
void SdlPainter::ApplyEffect(const DrawCommand& command, int width, int height) {
    const engine::RectInt area = engine::RectInt{static_cast<int>(std::lround(command.screenRect.x)),
                                                 static_cast<int>(std::lround(command.screenRect.y)),
                                                 static_cast<int>(std::lround(command.screenRect.width)),
                                                 static_cast<int>(std::lround(command.screenRect.height))}
                                     .ClippedTo({0, 0, width, height});
    if (area.IsEmpty()) {
        return;
    }
    // Lifts the clip that Paint set for this command, so the copy back fills the whole area; the
    // next command sets its own.
    SDL_RenderSetClipRect(_renderer, nullptr);
    engine::Image picture = Read(area, height);
    ImageEffects::Apply(command, picture);
    // The texture is kept between calls and made anew only when the area's size changes.
    if (!_effectTexture || _effectWidth != area.width || _effectHeight != area.height) {
        _effectTexture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                               area.width, area.height));
        _effectWidth = area.width;
        _effectHeight = area.height;
        if (_effectTexture) {
            // The picture already contains what was beneath it, so it must replace those pixels;
            // blending would mix them in twice.
            SDL_SetTextureBlendMode(_effectTexture.get(), SDL_BLENDMODE_NONE);
        }
    }
    if (!_effectTexture) {
        return;
    }
    SDL_UpdateTexture(_effectTexture.get(), nullptr, picture.pixels.data(), static_cast<int>(picture.Stride()));
    const SDL_Rect target{area.x, height - area.YMax(), area.width, area.height};
    SDL_RenderCopy(_renderer, _effectTexture.get(), nullptr, &target);
}

void SdlPainter::Clip(const DrawCommand& command, int height) {
    if (command.clipped) {
        const SDL_Rect clip = ToSdlRect(command.clipRect, height);
        SDL_RenderSetClipRect(_renderer, &clip);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

// Shared by Paint and CoversTarget, so the texture tested for opacity is the one that gets drawn.
// A fade ignores any sprite or key it carries.
SDL_Texture* SdlPainter::QuadTexture(const DrawCommand& command) {
    return command.kind == DrawKind::Fade ? White() : TextureOf(command);
}

// Has to err towards false: a wrong true would leave out commands that still show, while a wrong
// false only costs drawing time.
bool SdlPainter::CoversTarget(const DrawCommand& command, int width, int height) {
    if (command.kind != DrawKind::Sprite && command.kind != DrawKind::Particles && command.kind != DrawKind::Fade) {
        return false;
    }
    const auto covers = [width, height](const RectF& rect) {
        return rect.x <= 0 && rect.y <= 0 && rect.XMax() >= static_cast<float>(width) &&
               rect.YMax() >= static_cast<float>(height);
    };
    // Alpha is judged as drawn, after rounding: 0.999 becomes 255 and passes, 0.998 becomes 254
    // and does not.
    if (!covers(command.screenRect) || ToSdl(command.color).a != 255) {
        return false;
    }
    // A full-size quad cut by a smaller clip leaves the rest of the target showing older commands.
    if (command.clipped) {
        const SDL_Rect clip = ToSdlRect(command.clipRect, height);
        if (clip.x > 0 || clip.y > 0 || clip.x + clip.w < width || clip.y + clip.h < height) {
            return false;
        }
    }
    // Comes last because finding the texture may load and upload it. A null texture is not in the
    // set, so it counts as not covering.
    return _opaque.count(QuadTexture(command)) != 0;
}

void SdlPainter::Paint(const engine::DrawList& list, int width, int height) {
    // Frees the textures of images that no longer exist, taking each out of the opaque set while
    // its address is still its own.
    std::erase_if(_runtime, [this](const auto& entry) {
        if (!entry.second.first.expired()) {
            return false;
        }
        _opaque.erase(entry.second.second.get());
        return true;
    });
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const std::vector<DrawCommand>& commands = list.Commands();
    // The index stays one past the command being tested. If command 6 of 10 covers the target, the
    // loop stops at 7 and drawing starts at 6; if none does, it reaches 0 and everything is drawn.
    std::size_t first = commands.size();
    while (first > 0 && !CoversTarget(commands[first - 1], width, height)) {
        --first;
    }
    first = first > 0 ? first - 1 : 0;
    for (std::size_t index = first; index < commands.size(); ++index) {
        const DrawCommand& command = commands[index];
        Clip(command, height);
        switch (command.kind) {
            case DrawKind::Sprite:
            case DrawKind::Particles:
            case DrawKind::Fade:
                DrawQuad(QuadTexture(command), command.screenRect, command.color, command.flipX, command.flipY,
                         height);
                break;
            case DrawKind::Text:
                DrawText(command, width, height);
                break;
            case DrawKind::Mesh:
                DrawMesh(command, height);
                break;
            case DrawKind::Effect:
                ApplyEffect(command, width, height);
                break;
            case DrawKind::Clip:
                break;  // masks reach every command inside them as its clip rectangle
        }
    }
    // The last command's clip must not carry over to whatever uses the renderer next.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Rows come top first, as in an uploaded image. A failed read is only logged, and the caller still
// gets a picture of the requested size.
engine::Image SdlPainter::Read(engine::RectInt pixels, int height) const {
    engine::Image image = engine::Image::Zeroed(pixels.width, pixels.height);
    if (image.IsEmpty()) {
        return image;
    }
    // An area at y 0 with height 100 on a 750 high target is read from row 650 down.
    const SDL_Rect area{pixels.x, height - pixels.YMax(), pixels.width, pixels.height};
    if (SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             static_cast<int>(image.Stride())) != 0) {
        log::Warning("Reading the frame's pixels failed: {}", SDL_GetError());
    }
    return image;
}

}  // namespace vt::sdl
