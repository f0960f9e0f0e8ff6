#pragma once
// One character's button on the ending-selection screen.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class IEndingSelectCharacterView {
public:
    virtual ~IEndingSelectCharacterView() = default;
    // The button's character, each time the player picks it.
    virtual rx::Observable<CharacterEnum> CharacterObservable() const = 0;
};

}  // namespace vt
