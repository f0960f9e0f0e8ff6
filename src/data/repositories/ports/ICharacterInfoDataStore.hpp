#pragma once
// Turns the characters' designer table (a JSON array of `CharacterInfo` rows)
// into one record per character. A text that is not such an array fails with
// the parse error and leaves nothing behind.

#include <map>
#include <string>

#include "domain/CharacterInfo.hpp"
#include "domain/Enumerations.hpp"

namespace vt {

class ICharacterInfoDataStore {
public:
    virtual ~ICharacterInfoDataStore() = default;
    virtual std::map<CharacterEnum, CharacterInfo> ExecuteJson(const std::string& json) = 0;
};

}  // namespace vt
