#pragma once
// The one holder of "_calcRelationship", shared for the whole run by the
// scenario command and the relationship rules.

#include <cstdint>
#include <vector>

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandCalcRelationship.hpp"

namespace vt {

class CommandCalcRelationship : public ICommandCalcRelationship {
public:
    rx::Observable<Question> Observable() const override { return _subject.AsObservable(); }
    void ReturnCharacter(CharacterEnum character) override { _character = character; }

    // The stored answer; `Player` while there is none.
    CharacterEnum Character() const { return _character; }

    // The command: forgets the last answer, so that a question nobody answers
    // cannot be mistaken for answered, then publishes the question. Answers
    // the stored answer when the publication returns (`Player`: none yet).
    CharacterEnum Ask(std::vector<CharacterEnum> targets, std::int32_t rank);

private:
    rx::Subject<Question> _subject;
    CharacterEnum _character = CharacterEnum::Player;
};

}  // namespace vt
