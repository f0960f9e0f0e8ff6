#pragma once
// Registers the UI module's component types under the names scene files use:
// the layout (Canvas, CanvasScaler, CanvasGroup, RectMask, VerticalLayoutGroup),
// the widgets, the views and messages, and the small kit the screens share.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt::ui {

void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace vt::ui
