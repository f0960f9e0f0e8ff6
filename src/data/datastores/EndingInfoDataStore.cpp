#include "data/datastores/EndingInfoDataStore.hpp"

#include <set>
#include <tuple>

#include "data/datastores/DesignerTableRows.hpp"

namespace vt {

std::map<EventKey, EndingInfo> EndingInfoDataStore::ExecuteJson(const std::string& json) {
    const auto rows = DecodeTableRows<EndingInfo>(TableName, json, "EventKey");

    // The repeat of an earlier row is dropped before the keys are looked at, so
    // it cannot win over a different row for the same ending between the two.
    using Texts =
        std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>;
    std::set<Texts> seen;
    std::map<EventKey, EndingInfo> endings;
    for (const auto& [index, row] : rows) {
        if (!seen.emplace(row.EventKey, row.Comment, row.English, row.EndingFigure).second) {
            continue;
        }
        if (const auto key = ParseRowKey(TableName, index, row.EventKey)) {
            endings.insert_or_assign(
                *key, EndingInfo(row.EventKey, row.Comment, row.English, row.EndingFigure));
        }
    }
    return endings;
}

}  // namespace vt
