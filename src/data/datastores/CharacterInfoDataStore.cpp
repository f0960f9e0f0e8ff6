#include "data/datastores/CharacterInfoDataStore.hpp"

#include <fmt/format.h>

#include "data/datastores/DesignerTableRows.hpp"
#include "domain/EnumTraits.hpp"

namespace vt {

std::map<CharacterEnum, CharacterInfo> CharacterInfoDataStore::ExecuteJson(
    const std::string& json) {
    std::map<CharacterEnum, CharacterInfo> characters;
    for (auto& [index, row] : DecodeTableRows<CharacterInfo>(TableName, json, "type")) {
        const auto found = characters.find(row.type);
        if (found == characters.end()) {
            characters.emplace(row.type, std::move(row));
        } else if (!(found->second == row)) {
            throw DesignerTableError(
                fmt::format("Designer table {}: row {} is a second, different row for {}",
                            TableName, index, EnumName(row.type)));
        }
        // A row equal to the one kept is a harmless repeat and is dropped.
    }
    return characters;
}

}  // namespace vt
