#pragma once
// The calendar of the player's room: the rules' per-month lists of seen events
// reshaped for the calendar view (each event by its character's portrait and
// its title), and the calendar's open state relayed to the daily menu rules,
// which keep play paused while it is open.
//
// Bound once in the Daily scene; its contents are set once per load of that
// scene, so events seen during a stay appear after the next room change.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adapters/presenters/calendar/ICalendarView.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/presenters/ICalendarPresenter.hpp"

namespace vt {

class CalendarPresenter final : public ICalendarPresenter, public di::IDisposable {
public:
    explicit CalendarPresenter(std::shared_ptr<ICalendarView> calendarView);

    rx::Observable<bool> IsOpenObservable() const override { return _isOpenSubject.AsObservable(); }
    // Month lists in the map's order; an event without a title is left out,
    // since the calendar would show an empty line for it.
    void Construct(
        const std::map<GameDate, std::vector<std::pair<EventKey, std::string>>>& eventNameMaps,
        std::int32_t month) override;
    void ShowCalendar() override { _calendarView->ShowView(); }

    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ICalendarView> _calendarView;
    rx::Subject<bool> _isOpenSubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
