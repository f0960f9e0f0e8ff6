#pragma once
// What the screen target holds: the commands of the frame drawn into it last.
// A frame whose list draws the same pixels as that one needs no raster at all:
// the target already holds its picture, and present shows it again. Most frames
// of a still screen (a menu, a line waiting for a tap) are such frames, and the
// raster is the costliest part of a frame (on a phone, its battery).
//
// Two commands draw the same when everything the painter reads of them is
// equal: kind, rectangle, colour, flips, clip, effect, the picture (a run-time
// picture by identity: the memory keeps it alive, so no other picture can take
// its address), the text of a text drawn without layout, and the glyphs and
// triangles (by identity first, else by value). Object paths are not drawn.

#include <vector>

#include "engine/render/DrawList.hpp"

namespace vt::sdl {

class FrameMemory {
public:
    // True when `frame` draws what the target holds (never before a first frame
    // or after Forget).
    bool Holds(const engine::DrawList& frame) const;
    // The target now holds `frame`.
    void Remember(const engine::DrawList& frame);
    // The target's pixels are no longer known (lost with the device, or drawn
    // with other settings): the next frame is drawn whole.
    void Forget();

    static bool DrawSame(const engine::DrawCommand& a, const engine::DrawCommand& b);

private:
    std::vector<engine::DrawCommand> _commands;
    bool _known = false;
};

}  // namespace vt::sdl
