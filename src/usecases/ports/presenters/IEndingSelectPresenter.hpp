#pragma once
// The ending-selection screen, shown when more than one character qualifies.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class IEndingSelectPresenter {
public:
    virtual ~IEndingSelectPresenter() = default;
    // The character picked on the ending-selection screen.
    virtual rx::Observable<CharacterEnum> CharacterObservable() const = 0;
};

}  // namespace vt
