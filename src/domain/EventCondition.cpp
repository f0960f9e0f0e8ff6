/*
 * Compares two rows in full, where `operator==` looks at the key alone.
 */
#include "domain/EventCondition.hpp"

#include <tuple>

namespace vt {

bool EventCondition::HasSameFields(const EventCondition& other) const {
    auto fields = [](const EventCondition& r) {
        // Ties references, copying nothing; a field left out here would differ unnoticed.
        return std::tie(r.eventKey, r.enter, r.fieldName, r.startMonth, r.endMonth, r.startHour,
                        r.startMinute, r.endHour, r.endMinute, r.weather, r.events, r.target,
                        r.interest, r.eventFlag);
    };
    return fields(*this) == fields(other);
}

}  // namespace vt
