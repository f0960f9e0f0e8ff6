#pragma once
// The view port of the area in front of a character one can talk to.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ITriggerCharacterView {
public:
    virtual ~ITriggerCharacterView() = default;
    // The character, each time its notice icon is tapped.
    virtual rx::Observable<CharacterEnum> CharacterObservable() const = 0;
    // The character, when something enters its area.
    virtual rx::Observable<CharacterEnum> StartObservable() const = 0;
    // The character, when something leaves its area.
    virtual rx::Observable<CharacterEnum> StopObservable() const = 0;
    // Attaches the area to its notice icon and hides the icon.
    virtual void Initialize() = 0;
};

}  // namespace vt
