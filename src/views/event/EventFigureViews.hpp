#pragma once
// Registers the figures of the event stage under the names scene files use:
// EventPlayerFigureView, EventCharacterFigureView, EventDaikokuFigureView,
// EventFukurokujuFigureView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterEventFigureViews(engine::ComponentRegistry& registry);

}  // namespace vt
