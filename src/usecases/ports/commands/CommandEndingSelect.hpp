#pragma once
// The one holder of "_endingSelect", shared for the whole run by the scenario
// command and the ending rules.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandEndingSelect.hpp"

namespace vt {

class CommandEndingSelect : public ICommandEndingSelect {
public:
    rx::Observable<CharacterEnum> AddEndingCharacterObservable() const override {
        return _endingCharacterSubject.AsObservable();
    }

    // The command: the character becomes a candidate. `Player` (a script that
    // names nobody) is no candidate and publishes nothing.
    void AddEndingCharacter(CharacterEnum character);

private:
    rx::Subject<CharacterEnum> _endingCharacterSubject;
};

}  // namespace vt
