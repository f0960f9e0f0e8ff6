/*
 * Flattens the date-keyed map into a list of months for the view, and forwards the view's open
 * state through a subject.
 */
#include "adapters/presenters/calendar/CalendarPresenter.hpp"

#include <utility>

#include "adapters/presenters/StreamRelay.hpp"
#include "domain/EventKeyExtend.hpp"

namespace vt {

CalendarPresenter::CalendarPresenter(std::shared_ptr<ICalendarView> calendarView)
    : _calendarView(std::move(calendarView)) {
    RelayTo(_calendarView->ShowingObservable(), _isOpenSubject, _disposable);
}

void CalendarPresenter::Construct(
    const std::map<GameDate, std::vector<std::pair<EventKey, std::string>>>& eventNameMaps,
    std::int32_t month) {
    std::vector<ICalendarView::MonthEvents> months;
    months.reserve(eventNameMaps.size());
    for (const auto& [date, events] : eventNameMaps) {
        // Added even when no event has a title: the view finds a month by its position, so a
        // skipped list would shift all later months.
        ICalendarView::MonthEvents& shown = months.emplace_back();
        for (const auto& [key, title] : events) {
            if (!title.empty()) {
                shown.emplace_back(EventKeyExtend::GetCharacter(key), title);
            }
        }
    }
    _calendarView->Construct(months, month);
}

}  // namespace vt
