#pragma once
// The twelve-month calendar of seen events, opened from the calendar in the
// player's room: a window holding the month carousel. Its window reports
// shown and hidden through OnOpen and OnClose (wired in the scene); a close
// button in the scene hides the window.

#include "adapters/presenters/calendar/ICalendarView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

class CalendarScrollView;

class CalendarView final : public engine::Component, public ICalendarView {
public:
    static constexpr int Months = 12;

    rx::Observable<bool> ShowingObservable() const override { return _showingSubject.AsObservable(); }
    // Fewer than twelve month lists is an error (std::invalid_argument) and
    // changes nothing.
    void Construct(const std::vector<MonthEvents>& eventMaps, std::int32_t month) override;
    void ShowView() override;

    void OnOpen() { _showingSubject.OnNext(true); }
    void OnClose() { _showingSubject.OnNext(false); }

    static void Describe(engine::ComponentType<CalendarView>& type);

protected:
    void OnDestroy() override { _showingSubject.OnCompleted(); }

private:
    engine::ComponentHandle<CalendarScrollView> _calendarScrollView;
    engine::ComponentHandle<ui::UiView> _uiView;
    rx::Subject<bool> _showingSubject;
};

}  // namespace vt
