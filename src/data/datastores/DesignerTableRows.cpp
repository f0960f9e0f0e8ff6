#include "data/datastores/DesignerTableRows.hpp"

#include <string>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"

namespace vt {

namespace detail {

void CheckTableArray(const json::JsonValue& rows) {
    if (!rows.IsArray()) {
        throw json::JsonParseError("expected an array of rows, found " + json::DescribeJson(rows) +
                                   ".");
    }
}

SkippedRow Skipped(std::size_t index, const json::JsonValue& row, std::string_view keyMember,
                   std::string_view reason) {
    SkippedRow skipped{index, {}, std::string(reason)};
    if (const auto key = row.Find(keyMember); key && key->IsString()) {
        skipped.key = std::string(key->String());
    }
    return skipped;
}

void WarnSkippedRows(std::string_view table, std::string_view keyMember,
                     const std::vector<SkippedRow>& rows) {
    for (const SkippedRow& row : rows) {
        const std::string name =
            row.key ? " (" + std::string(keyMember) + " \"" + *row.key + "\")" : std::string();
        log::Warning("Designer table {}: row {}{} skipped: {}", table, row.index, name, row.reason);
    }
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
