/*
 * Turns the table's JSON into typed rows first, then lets the shared map builder settle repeated
 * keys.
 */
#include "data/datastores/EventContentDataStore.hpp"

#include "data/datastores/DesignerTableRows.hpp"

namespace vt {

std::map<EventKey, EventContent> EventContentDataStore::ExecuteJson(const std::string& json) {
    return MapByEventKey(TableName, DecodeTableRows<EventContent>(TableName, json, "eventKey"));
}

}  // namespace vt
