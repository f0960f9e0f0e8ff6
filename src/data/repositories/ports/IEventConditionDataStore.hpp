#pragma once
// Turns the event-condition table (a JSON array of `EventCondition` rows) into
// one record per event key. A text that is not such an array fails with the
// parse error and leaves nothing behind.

#include <map>
#include <string>

#include "domain/EventCondition.hpp"
#include "domain/EventKey.hpp"

namespace vt {

class IEventConditionDataStore {
public:
    virtual ~IEventConditionDataStore() = default;
    virtual std::map<EventKey, EventCondition> ExecuteJson(const std::string& json) = 0;
};

}  // namespace vt
