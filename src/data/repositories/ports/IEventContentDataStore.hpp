#pragma once
// Turns the event-content table (a JSON array of `EventContent` rows) into one
// record per event key. A text that is not such an array fails with the parse
// error and leaves nothing behind.

#include <map>
#include <string>

#include "domain/EventContent.hpp"
#include "domain/EventKey.hpp"

namespace vt {

class IEventContentDataStore {
public:
    virtual ~IEventContentDataStore() = default;
    virtual std::map<EventKey, EventContent> ExecuteJson(const std::string& json) = 0;
};

}  // namespace vt
