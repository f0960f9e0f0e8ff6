#pragma once
// One row of the event-condition table ("EventCondition"): when an event may
// fire. The room, a window of months and a daily time window, the weather, the
// events that must have been experienced, the character or prop to talk to or
// inspect, the relationship ranks and the scenario flags required.
//
// A plain record; a copy is deep. Texts naming enumeration members (event keys,
// the target) are kept as text; the repositories parse them. Months count from
// 1 here (the repository subtracts one). Two rows are equal, and hash alike,
// when their `eventKey` texts are equal; `HasSameFields` compares every field.
//
// JSON: the keys are the field names in declaration order; `fieldName` is a
// `SceneName` member name; `weather` is null (no weather required) or a
// `Weather::Type` member name. Absent keys keep the defaults below.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/Weather.hpp"

namespace vt {

struct EventCondition {
    friend bool operator==(const EventCondition& a, const EventCondition& b) {
        return a.eventKey == b.eventKey;
    }
    bool HasSameFields(const EventCondition& other) const;

    // The `EventKey` name of the event.
    std::string eventKey;
    // For an event without `target`: tried as the player enters a room (true)
    // or on every clock minute (false).
    bool enter = false;
    // The room the player must be in; `Common` for any room.
    SceneName fieldName = SceneName::Common;
    std::int32_t startMonth = 0;
    std::int32_t endMonth = 11;
    std::int32_t startHour = 0;
    std::int32_t startMinute = 0;
    std::int32_t endHour = 23;
    std::int32_t endMinute = 59;
    // The weather required, if any.
    std::optional<Weather::Type> weather;
    // `EventKey` names of the events that must have been experienced.
    std::vector<std::string> events;
    // The `CharacterEnum` or `PropKey` name to talk to or inspect.
    std::string target;
    // The relationship ranks required per character, as text.
    std::vector<std::string> interest;
    // The scenario flags required.
    std::vector<std::string> eventFlag;
};

}  // namespace vt

template <>
struct std::hash<vt::EventCondition> {
    std::size_t operator()(const vt::EventCondition& row) const noexcept {
        return std::hash<std::string>{}(row.eventKey);
    }
};
