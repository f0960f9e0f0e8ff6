#pragma once
// The character list of the side menu, lighting the characters who have an
// event within reach.

#include <map>

#include "domain/Enumerations.hpp"
#include "engine/Math.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICharacterListPresenter {
public:
    virtual ~ICharacterListPresenter() = default;
    // Opens the list with those characters, each drawn in its colour; completes
    // when the list is open.
    virtual tasks::Task<> OpenAsync(std::map<CharacterEnum, engine::Color> reachableCharacters) = 0;
};

}  // namespace vt
