/*
 * Records how the calendar is built and when it is shown, and lets the test act out its open state
 * through a subject. The two sides are not linked: ShowCalendar publishes nothing, so a flow that
 * watches the open state moves on only when the test publishes to IsOpenSubject.
 */
#pragma once
// A recording fake of the calendar.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ICalendarPresenter.hpp"

namespace vt::fakes {

class FakeCalendarPresenter final : public ICalendarPresenter {
public:
    using EventNameMaps = std::map<GameDate, std::vector<std::pair<EventKey, std::string>>>;

    rx::Subject<bool> IsOpenSubject;
    CallLog<EventNameMaps, std::int32_t> ConstructCalls;
    CallLog<> ShowCalendarCalls;

    rx::Observable<bool> IsOpenObservable() const override { return IsOpenSubject.AsObservable(); }
    void Construct(const EventNameMaps& eventNameMaps, std::int32_t month) override {
        ConstructCalls.Record(eventNameMaps, month);
    }
    void ShowCalendar() override { ShowCalendarCalls.Record(); }
};

}  // namespace vt::fakes
