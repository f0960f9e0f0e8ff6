#include "data/datastores/DesignerTableRows.hpp"

#include <string>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"

namespace vt {

namespace detail {

json::JsonValue ParseTableArray(std::string_view table, std::string_view text) {
    json::JsonValue rows;
    try {
        rows = json::ParseJson(text);
    } catch (const json::JsonParseError& error) {
        throw json::JsonParseError("Designer table " + std::string(table) + ": " + error.what());
    }
    if (!rows.is_array()) {
        throw json::JsonParseError("Designer table " + std::string(table) +
                                   ": expected an array of rows, found " +
                                   json::DescribeJson(rows) + ".");
    }
    return rows;
}

void WarnSkippedRow(std::string_view table, std::size_t index, const json::JsonValue& row,
                    std::string_view keyMember, std::string_view reason) {
    std::string name;
    if (row.is_object()) {
        const auto found = row.find(std::string(keyMember));
        if (found != row.end() && found->is_string()) {
            name = " (" + std::string(keyMember) + " \"" + found->get<std::string>() + "\")";
        }
    }
    log::Warning("Designer table {}: row {}{} skipped: {}", table, index, name, reason);
}

}  // namespace detail

std::optional<EventKey> ParseRowKey(std::string_view table, std::size_t index,
                                    std::string_view text) {
    std::optional<EventKey> key = ParseEnum<EventKey>(text);
    if (!key) {
        log::Warning("Designer table {}: row {} skipped: \"{}\" names no event", table, index,
                     text);
    }
    return key;
}

}  // namespace vt
