#pragma once
// Turns the character schedule table (a JSON array of `CharactersPosition`
// rows) into each character's list of places. A text that is not such an array
// fails with the parse error and leaves nothing behind.

#include <map>
#include <string>
#include <vector>

#include "domain/CharactersPosition.hpp"
#include "domain/Enumerations.hpp"

namespace vt {

class ICharactersPositionDataStore {
public:
    virtual ~ICharactersPositionDataStore() = default;
    virtual std::map<CharacterEnum, std::vector<CharactersPosition>> ExecuteJson(
        const std::string& json) = 0;
};

}  // namespace vt
