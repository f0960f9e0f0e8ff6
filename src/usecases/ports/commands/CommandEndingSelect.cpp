/*
 * Passes ending candidates on without storing them, so repeats are published again.
 */
#include "usecases/ports/commands/CommandEndingSelect.hpp"

namespace vt {

void CommandEndingSelect::AddEndingCharacter(CharacterEnum character) {
    if (character == CharacterEnum::Player) {
        return;
    }
    _endingCharacterSubject.OnNext(character);
}

}  // namespace vt
