#pragma once
// The calendar of free play: the events done on each day of the year.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICalendarPresenter {
public:
    virtual ~ICalendarPresenter() = default;
    // The calendar opened or closed.
    virtual rx::Observable<bool> IsOpenObservable() const = 0;
    // The done events of every day, each with its title, and the current month.
    virtual void Construct(
        const std::map<GameDate, std::vector<std::pair<EventKey, std::string>>>& eventNameMaps,
        std::int32_t month) = 0;
    // Opens the calendar.
    virtual void ShowCalendar() = 0;
};

}  // namespace vt
