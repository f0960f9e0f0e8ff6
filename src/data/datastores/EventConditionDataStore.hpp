#pragma once
// The parser of the events' condition table ("EventCondition"): when, where
// and for whom each story event may start; one row per event key.
//
// Of rows with the same `eventKey` text the first counts and later copies are
// dropped; of rows whose different texts name the same event (its name and its
// number) the later one wins. A row whose key names no event is skipped with a
// warning.

#include <map>
#include <string>
#include <string_view>

#include "data/repositories/ports/IEventConditionDataStore.hpp"

namespace vt {

class EventConditionDataStore final : public IEventConditionDataStore {
public:
    static constexpr std::string_view TableName = "EventCondition";

    // Fails with the parse error for a text that is not an array of rows.
    std::map<EventKey, EventCondition> ExecuteJson(const std::string& json) override;
};

}  // namespace vt
