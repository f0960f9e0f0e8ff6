#pragma once
// The parser of the characters' table ("CharacterViewData"): one profile row per
// character, with the character's event list for the character screen.
//
// A row repeated word for word is dropped (the table is edited by hand, and a
// pasted row twice is harmless). Two different rows for one character are a
// contradiction the game cannot resolve, so the table fails as a whole.

#include <map>
#include <string>
#include <string_view>

#include "data/repositories/ports/ICharacterInfoDataStore.hpp"

namespace vt {

class CharacterInfoDataStore final : public ICharacterInfoDataStore {
public:
    static constexpr std::string_view TableName = "CharacterViewData";

    // Fails with the parse error for a text that is not an array of rows, and
    // with `DesignerTableError` for two different rows of one character.
    std::map<CharacterEnum, CharacterInfo> ExecuteJson(const std::string& json) override;
};

}  // namespace vt
