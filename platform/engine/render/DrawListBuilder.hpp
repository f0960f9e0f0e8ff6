#pragma once
// Builds a frame's draw list: camera by camera in depth order, the sprites and
// particles of the layers it shows, sorted by sorting layer, order and the
// camera's sort axis, then the camera's colour fade over its viewport.

namespace vt::engine {

class DrawList;
class Engine;

class DrawListBuilder {
public:
    static void Build(const Engine& engine, DrawList& list);
};

}  // namespace vt::engine
