#pragma once
// The holder of the scenario command "_endingSelect", which makes a character
// an ending candidate.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandEndingSelect {
public:
    virtual ~ICommandEndingSelect() = default;
    // The character becomes an ending candidate; never `Player`.
    virtual rx::Observable<CharacterEnum> AddEndingCharacterObservable() const = 0;
};

}  // namespace vt
