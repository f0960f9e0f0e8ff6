#include "data/datastores/CharactersPositionDataStore.hpp"

#include <fmt/format.h>

#include "data/datastores/DesignerTableRows.hpp"
#include "domain/EnumTraits.hpp"

namespace vt {

std::map<CharacterEnum, std::vector<CharactersPosition>> CharactersPositionDataStore::ExecuteJson(
    const std::string& json) {
    std::map<CharacterEnum, std::vector<CharactersPosition>> schedules;
    for (auto& [index, row] :
         DecodeTableRows<CharactersPositionData>(TableName, json, "character")) {
        const auto [where, added] = schedules.try_emplace(row.character, std::move(row.data));
        if (!added) {
            throw DesignerTableError(fmt::format("Designer table {}: row {} is a second row for {}",
                                                 TableName, index, EnumName(row.character)));
        }
    }
    return schedules;
}

}  // namespace vt
