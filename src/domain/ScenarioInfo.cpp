/*
 * Builds an event-list entry from a table row and masks its texts on request. The constructor
 * leaves the title empty, so it has to be set afterwards, and a setter called after a Hide method
 * replaces the mask.
 */
#include "domain/ScenarioInfo.hpp"

#include <tuple>
#include <utility>

#include "domain/EventKey.hpp"

namespace vt {

ScenarioInfo::ScenarioInfo(std::int32_t /*id*/, std::string eventKey, std::string /*title*/,
                           std::string condition, std::string conditionEnglish,
                           std::int32_t section) {
    const auto key = ParseEnum<vt::EventKey>(eventKey);
    if (!key) {
        _id = -1;
        _section = -1;
        return;
    }
    _eventKey = std::move(eventKey);
    // Integer division drops the last digit: key values 120 to 129 all give list number 12.
    _id = ToInt(*key) / 10;
    _condition = std::move(condition);
    _conditionEnglish = std::move(conditionEnglish);
    _section = section;
}

void ScenarioInfo::HideTitle() {
    _title = HideStrings;
    _section = 0;
}

void ScenarioInfo::HideCondition() {
    _condition = HideStrings;
    _conditionEnglish = HideStrings;
}

// Needed beside operator==, which calls two entries equal when only their keys match.
bool ScenarioInfo::HasSameFields(const ScenarioInfo& other) const {
    return std::tie(_eventKey, _id, _title, _condition, _conditionEnglish, _section) ==
           std::tie(other._eventKey, other._id, other._title, other._condition,
                    other._conditionEnglish, other._section);
}

}  // namespace vt
