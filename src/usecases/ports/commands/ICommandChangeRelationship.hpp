#pragma once
// The holder of the scenario command "_interest", which raises or lowers a
// character's interest in the player.

#include <utility>

#include "domain/Enumerations.hpp"
#include "domain/Interest.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandChangeRelationship {
public:
    virtual ~ICommandChangeRelationship() = default;
    // A positive amount: the character's interest rises by it.
    virtual rx::Observable<std::pair<CharacterEnum, Interest>> UpObservable() const = 0;
    // An amount of zero or less: the interest falls by the amount's size.
    virtual rx::Observable<std::pair<CharacterEnum, Interest>> DownObservable() const = 0;
};

}  // namespace vt
