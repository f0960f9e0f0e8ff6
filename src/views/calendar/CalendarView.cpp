/*
 * Hands the month lists to the carousel as items and selects the starting month; showing the
 * window is a separate call.
 */
#include "views/calendar/CalendarView.hpp"

#include <stdexcept>
#include <string>

#include "ui/views/UiView.hpp"
#include "views/calendar/CalendarScrollView.hpp"

namespace vt {

void CalendarView::Construct(const std::vector<MonthEvents>& eventMaps, std::int32_t month) {
    // Checked before anything is touched; lists beyond the twelfth are ignored.
    if (eventMaps.size() < Months) {
        throw std::invalid_argument("the calendar needs twelve month lists, got " + std::to_string(eventMaps.size()));
    }
    std::vector<CalendarItemData> items;
    items.reserve(Months);
    for (int i = 0; i < Months; ++i) {
        // The loop index becomes the item's month, so the lists must come in calendar order.
        items.push_back({i, eventMaps[static_cast<std::size_t>(i)]});
    }
    if (CalendarScrollView* list = _calendarScrollView.Get()) {
        list->UpdateData(std::move(items));
        // Selected after the update, so that the index applies to the new items.
        list->SelectCell(month);
    }
}

void CalendarView::ShowView() {
    if (ui::UiView* view = _uiView.Get()) {
        view->Show();
    }
}

void CalendarView::Describe(engine::ComponentType<CalendarView>& type) {
    type.Exposes<ICalendarView>()
        .Field("calendarScrollView", &CalendarView::_calendarScrollView)
        .Field("uiView", &CalendarView::_uiView)
        .Handler<&CalendarView::OnOpen>("OnOpen")
        .Handler<&CalendarView::OnClose>("OnClose");
}

}  // namespace vt
