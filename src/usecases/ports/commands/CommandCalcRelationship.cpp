/*
 * Asks and answers within one call: the reaction must call ReturnCharacter before the publication
 * returns.
 */
#include "usecases/ports/commands/CommandCalcRelationship.hpp"

#include <utility>

namespace vt {

CharacterEnum CommandCalcRelationship::Ask(std::vector<CharacterEnum> targets, std::int32_t rank) {
    _character = CharacterEnum::Player;
    _subject.OnNext({std::move(targets), rank});
    return _character;
}

}  // namespace vt
