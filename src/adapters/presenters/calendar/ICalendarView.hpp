#pragma once
// The twelve-month calendar opened from the calendar in the player's room.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICalendarView {
public:
    // The events shown under one month: the character of each, with its title.
    using MonthEvents = std::vector<std::pair<CharacterEnum, std::string>>;

    virtual ~ICalendarView() = default;
    // True when the calendar has opened, false when it has closed.
    virtual rx::Observable<bool> ShowingObservable() const = 0;
    // Fills the months (list i is month i; at least twelve lists) and selects
    // month `month`.
    virtual void Construct(const std::vector<MonthEvents>& eventMaps, std::int32_t month) = 0;
    // Opens the calendar.
    virtual void ShowView() = 0;
};

}  // namespace vt
