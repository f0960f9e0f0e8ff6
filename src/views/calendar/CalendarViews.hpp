#pragma once
// Registers the calendar's component types under the names scene and template
// files use: CalendarView, CalendarScrollView, CalendarCell, EventElement.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterCalendarViews(engine::ComponentRegistry& registry);

}  // namespace vt
