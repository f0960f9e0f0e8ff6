#pragma once
// The root of a tree of widgets. An overlay canvas covers the screen above every
// camera's picture; a camera canvas does the same in this 2D engine (it draws
// after the cameras, at the camera's screen rectangle when one is given); a world
// canvas is laid out like an overlay. Canvases draw and take raycasts in sorting
// order (higher in front); a canvas below another canvas joins its parent unless
// it overrides the sorting.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::engine {
class Camera2D;
}

namespace vt::ui {

enum class RenderMode { Overlay, Camera, World };

class Canvas : public engine::Component {
public:
    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode) { _mode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    engine::Camera2D* WorldCamera() const;

    static void Describe(engine::ComponentType<Canvas>& type);

private:
    RenderMode _mode = RenderMode::Overlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    engine::ComponentHandle<engine::Camera2D> _camera;
};

}  // namespace vt::ui
