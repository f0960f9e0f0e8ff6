#pragma once
// Builds a frame's draw list: camera by camera in depth order, the sprites and
// particles of the layers it shows, sorted by sorting layer, order and the
// camera's sort axis, then the image effects of the camera's post-process
// volume and the camera's colour fade over its viewport.

namespace vt::engine {

class Camera2D;
class DrawList;
class Engine;
struct RectF;

class DrawListBuilder {
public:
    static void Build(const Engine& engine, DrawList& list);
    // Appends what one camera sees, drawn into `pixels` (a viewport in pixels of
    // the screen or of an off-screen picture).
    static void BuildCamera(const Engine& engine, const Camera2D& camera, const RectF& pixels, DrawList& list);
};

}  // namespace vt::engine
