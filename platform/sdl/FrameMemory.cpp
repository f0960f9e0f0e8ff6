/*
 * Keeps a copy of the last drawn command list and compares a new list with it, command by command
 * and in order. Remember stores the copy, Holds compares through DrawSame, and Forget makes the
 * next Holds answer false. Holds records nothing, so Remember has to follow each frame that is
 * really drawn. The helpers above DrawSame compare the shared parts of a command, cheapest test
 * first.
 */
#include "sdl/FrameMemory.hpp"

#include <algorithm>

namespace vt::sdl {
namespace {

using engine::DrawCommand;
using engine::DrawKind;

bool SameGlyph(const engine::DrawGlyph& a, const engine::DrawGlyph& b) {
    return a.codePoint == b.codePoint && a.face == b.face && a.pixelSize == b.pixelSize && a.bold == b.bold &&
           a.italic == b.italic && a.pen == b.pen && a.color == b.color;
}

bool SameVertex(const engine::DrawVertex& a, const engine::DrawVertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

// Shared, immutable parts of a command: the same object, else equal values.
template <class Part, class Same>
bool SameShared(const std::shared_ptr<const Part>& a, const std::shared_ptr<const Part>& b, Same same) {
    // Two null pointers also end here and count as the same.
    if (a == b) {
        return true;
    }
    return a && b && same(*a, *b);
}

bool SameGlyphs(const std::shared_ptr<const engine::DrawText>& a, const std::shared_ptr<const engine::DrawText>& b) {
    return SameShared(a, b, [](const engine::DrawText& x, const engine::DrawText& y) {
        return x.faces == y.faces &&
               std::equal(x.glyphs.begin(), x.glyphs.end(), y.glyphs.begin(), y.glyphs.end(), SameGlyph);
    });
}

bool SameMesh(const std::shared_ptr<const engine::DrawMesh>& a, const std::shared_ptr<const engine::DrawMesh>& b) {
    return SameShared(a, b, [](const engine::DrawMesh& x, const engine::DrawMesh& y) {
        return x.indices == y.indices &&
               std::equal(x.vertices.begin(), x.vertices.end(), y.vertices.begin(), y.vertices.end(), SameVertex);
    });
}

// The picture the painter takes for a command: a run-time picture by its
// pixels' identity, else the asset named by the sprite or the command.
bool SamePicture(const DrawCommand& a, const DrawCommand& b) {
    const engine::Image* imageA = a.sprite ? a.sprite->image.get() : nullptr;
    const engine::Image* imageB = b.sprite ? b.sprite->image.get() : nullptr;
    // Only addresses are compared, never pixels. A run-time picture on one side alone is a
    // difference too.
    if (imageA != imageB) {
        return false;
    }
    // Both commands hold the same pixels, so their names no longer matter.
    if (imageA != nullptr) {
        return true;
    }
    const std::string& keyA = a.sprite ? a.sprite->name : a.assetKey;
    const std::string& keyB = b.sprite ? b.sprite->name : b.assetKey;
    // Equal keys are not enough: a sprite named "a" and a bare command with asset key "a" give the
    // same key, but only one has a sprite, so they differ.
    return keyA == keyB && a.assetKey.empty() == b.assetKey.empty() && !a.sprite == !b.sprite;
}

}  // namespace

bool FrameMemory::DrawSame(const DrawCommand& a, const DrawCommand& b) {
    // The clip rectangle counts only when both commands are clipped; a leftover rectangle in an
    // unclipped command forces no redraw.
    if (a.kind != b.kind || a.clipped != b.clipped || (a.clipped && !(a.clipRect == b.clipRect))) {
        return false;
    }
    switch (a.kind) {
        case DrawKind::Sprite:
        case DrawKind::Particles:
            return a.screenRect == b.screenRect && a.color == b.color && a.flipX == b.flipX && a.flipY == b.flipY &&
                   SamePicture(a, b);
        case DrawKind::Fade:
            return a.screenRect == b.screenRect && a.color == b.color;
        case DrawKind::Text:
            // If only one side has glyphs the commands differ; if neither has, the raw text and
            // its rectangle decide.
            if (!a.glyphs || !b.glyphs) {
                return !a.glyphs && !b.glyphs && a.text == b.text && a.screenRect == b.screenRect &&
                       a.color == b.color;
            }
            return a.groupAlpha == b.groupAlpha && SameGlyphs(a.glyphs, b.glyphs);
        case DrawKind::Mesh:
            return a.groupAlpha == b.groupAlpha && SamePicture(a, b) && SameMesh(a.mesh, b.mesh);
        case DrawKind::Effect:
            return a.effect == b.effect && a.screenRect == b.screenRect && a.color == b.color &&
                   a.values == b.values && a.text == b.text;
        case DrawKind::Clip:
            // The clip flag and rectangle were already compared above, and nothing else is
            // compared for this kind.
            return true;
    }
    return false;
}

bool FrameMemory::Holds(const engine::DrawList& frame) const {
    const std::vector<DrawCommand>& commands = frame.Commands();
    // This form of std::equal also fails when the lengths differ. _known is needed because an
    // empty frame would otherwise match the empty list that Forget leaves.
    return _known && std::equal(commands.begin(), commands.end(), _commands.begin(), _commands.end(), DrawSame);
}

void FrameMemory::Remember(const engine::DrawList& frame) {
    _commands = frame.Commands();
    _known = true;
}

void FrameMemory::Forget() {
    _commands.clear();
    _known = false;
}

}  // namespace vt::sdl
