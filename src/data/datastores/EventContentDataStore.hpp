#pragma once
// The parser of the events' content table ("EventContentV1"): titles, where
// each event begins and ends, what follows it and who takes part; one row per
// event key.
//
// Of rows with the same `eventKey` text the first counts and later copies are
// dropped; of rows whose different texts name the same event (its name and its
// number) the later one wins. A row whose key names no event is skipped with a
// warning.

#include <map>
#include <string>
#include <string_view>

#include "data/repositories/ports/IEventContentDataStore.hpp"

namespace vt {

class EventContentDataStore final : public IEventContentDataStore {
public:
    static constexpr std::string_view TableName = "EventContentV1";

    // Fails with the parse error for a text that is not an array of rows.
    std::map<EventKey, EventContent> ExecuteJson(const std::string& json) override;
};

}  // namespace vt
