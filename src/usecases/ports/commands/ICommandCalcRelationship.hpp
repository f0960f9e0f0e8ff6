#pragma once
// The holder of the scenario command "_calcRelationship", which asks which of
// some candidates holds a given rank by interest. The rules answer during the
// question's publication; the command waits for an answer other than `Player`,
// writes it into the scenario parameter "character" and lets the script go on.

#include <cstdint>
#include <utility>
#include <vector>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"

namespace vt {

class ICommandCalcRelationship {
public:
    // The candidates and the zero-based rank asked for.
    using Question = std::pair<std::vector<CharacterEnum>, std::int32_t>;

    virtual ~ICommandCalcRelationship() = default;
    // One question per command.
    virtual rx::Observable<Question> Observable() const = 0;
    // The answer to the question being asked.
    virtual void ReturnCharacter(CharacterEnum character) = 0;
};

}  // namespace vt
