#pragma once
// The parser of the characters' schedule table ("CharactersPosition"): one row
// per character holding the character's whole schedule, its entries in table
// order.
//
// Every row counts: a second row for a character, even one identical to the
// first, fails the table as a whole, because which schedule is meant cannot be
// told.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/repositories/ports/ICharactersPositionDataStore.hpp"

namespace vt {

class CharactersPositionDataStore final : public ICharactersPositionDataStore {
public:
    static constexpr std::string_view TableName = "CharactersPosition";

    // Fails with the parse error for a text that is not an array of rows, and
    // with `DesignerTableError` for a second row of one character.
    std::map<CharacterEnum, std::vector<CharactersPosition>> ExecuteJson(
        const std::string& json) override;
};

}  // namespace vt
