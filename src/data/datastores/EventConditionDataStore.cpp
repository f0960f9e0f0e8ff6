/*
 * Decodes the table's JSON into rows, then hands them to the shared map builder, which settles
 * repeated keys.
 */
#include "data/datastores/EventConditionDataStore.hpp"

#include "data/datastores/DesignerTableRows.hpp"

namespace vt {

std::map<EventKey, EventCondition> EventConditionDataStore::ExecuteJson(const std::string& json) {
    return MapByEventKey(TableName, DecodeTableRows<EventCondition>(TableName, json, "eventKey"));
}

}  // namespace vt
