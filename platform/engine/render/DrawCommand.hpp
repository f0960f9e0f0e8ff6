#pragma once
// One thing drawn in a frame, as the back end draws it: what kind, which object
// ("Daily/Hud/Clock"), which asset, the laid-out text without tags, the
// rectangle on screen in pixels (origin lower left) and the colour with its
// group alpha. The headless renderer records these; the SDL back end draws them.
//
// Widgets add what a plain sprite rectangle cannot say: a text carries its glyphs
// (each code point with the face that has it, its size and its box on screen), a
// sliced, filled or recoloured image carries its triangles, and anything inside
// a mask carries the rectangle it is clipped to. These are shared and immutable,
// so a widget that did not change hands the same glyphs to every frame.
//
// A sprite carries its picture, so pixels made at run time (a screenshot on a
// slot card) reach the back end. An image effect (kind Effect) covers its
// camera's viewport (screenRect) and records its exact parameters: Bloom
// {intensity, threshold} in `values`, DepthOfField {focusDistance, 0},
// ColorGrading's colour filter and Vignette's colour in `color` (with its
// intensity in values.x).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::engine {

enum class DrawKind { Sprite, Text, Mesh, Particles, Effect, Fade, Clip };

enum class EffectKind { None, Bloom, DepthOfField, ColorGrading, Vignette };

// One glyph of a laid-out text: the code point, the face key that has it
// ("fonts/ui"), its pixel size and style, its box on screen (origin lower left,
// the pen position on the baseline at boxBaseline) and its colour.
struct DrawGlyph {
    char32_t codePoint = 0;
    std::uint16_t face = 0;  // index into DrawText::faces
    std::uint16_t pixelSize = 0;
    bool bold = false;
    bool italic = false;
    Vector2 pen;  // left end of the glyph on its baseline, screen pixels
    float advance = 0;
    Color color;
};

struct DrawText {
    std::vector<std::string> faces;
    std::vector<DrawGlyph> glyphs;
};

// A vertex of a widget's triangles: screen position, colour, texture coordinate.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct DrawMesh {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    std::string objectPath;
    std::string assetKey;
    std::string text;
    RectF screenRect;
    Color color;
    bool flipX = false;
    bool flipY = false;
    // Text: the glyphs to draw (null for other kinds).
    std::shared_ptr<const DrawText> glyphs;
    // Mesh: the triangles to draw with the asset's texture (none: untextured).
    std::shared_ptr<const DrawMesh> mesh;
    // The canvas groups' alpha above the widget: `color` already includes it, and
    // it multiplies every glyph and vertex colour when they are drawn (which hold
    // the widget's own colour and alpha).
    float groupAlpha = 1;
    // Inside a mask: only this part of the screen is drawn.
    bool clipped = false;
    RectF clipRect;
    // Sprite: the picture drawn.
    SpriteRef sprite = nullptr;
    // Effect: which, and its parameters.
    EffectKind effect = EffectKind::None;
    Vector2 values{};
};

}  // namespace vt::engine
