#pragma once
// The character list of the side menu.

#include <map>

#include "domain/Enumerations.hpp"
#include "engine/Math.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICharacterListView {
public:
    virtual ~ICharacterListView() = default;
    // Opens the list and lights each given character's button in its colour;
    // completes when the list is open.
    virtual tasks::Task<> OpenFromDailyAsync(
        std::map<CharacterEnum, engine::Color> reachableCharacters) = 0;
};

}  // namespace vt
