/*
 * Binds four calendar component classes to string names in the registry passed in; the strings
 * stand apart from the C++ identifiers, so renaming a class leaves its registered name unchanged.
 */
#include "views/calendar/CalendarViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/calendar/CalendarCell.hpp"
#include "views/calendar/CalendarScrollView.hpp"
#include "views/calendar/CalendarView.hpp"
#include "views/calendar/EventElement.hpp"

namespace vt {

void RegisterCalendarViews(engine::ComponentRegistry& registry) {
    registry.Register<CalendarView>("CalendarView");
    registry.Register<CalendarScrollView>("CalendarScrollView");
    registry.Register<CalendarCell>("CalendarCell");
    registry.Register<EventElement>("EventElement");
}

}  // namespace vt
