/*
 * Registers the canvas settings that a scene can give and resolves the canvas's camera.
 */
#include "ui/layout/Canvas.hpp"

#include <array>
#include <utility>

#include "engine/render/Camera2D.hpp"

namespace vt::engine {
// Reads the mode by name, not by number. The specialization stands ahead of Describe because C++
// wants it declared before its first use.
template <>
struct FieldCodec<ui::RenderMode> {
    static void Read(const nlohmann::json& value, ui::RenderMode& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::RenderMode>, 3> names{{
            {"Overlay", ui::RenderMode::Overlay},
            {"Camera", ui::RenderMode::Camera},
            {"World", ui::RenderMode::World},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
}  // namespace vt::engine

namespace vt::ui {

// Asks the handle at each call, so the canvas keeps no raw camera pointer.
engine::Camera2D* Canvas::WorldCamera() const {
    return _camera.Get();
}

void Canvas::Describe(engine::ComponentType<Canvas>& type) {
    type.Field("mode", &Canvas::_mode)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("camera", &Canvas::_camera);
}

}  // namespace vt::ui
