/*
 * Rises and falls travel on separate streams, so the amount is passed on unchanged, without a sign
 * added.
 */
#include "usecases/ports/commands/CommandChangeRelationship.hpp"

namespace vt {

void CommandChangeRelationship::Up(CharacterEnum character, Interest interest) {
    _upSubject.OnNext({character, interest});
}

void CommandChangeRelationship::Down(CharacterEnum character, Interest interest) {
    _downSubject.OnNext({character, interest});
}

}  // namespace vt
