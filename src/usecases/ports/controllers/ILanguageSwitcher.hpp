#pragma once
// A control through which the player chooses the text language.

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ILanguageSwitcher {
public:
    virtual ~ILanguageSwitcher() = default;
    // The language the player chose.
    virtual rx::Observable<Language> LanguageObservable() const = 0;
};

}  // namespace vt
