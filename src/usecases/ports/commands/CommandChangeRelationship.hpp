#pragma once
// The one holder of "_interest", shared for the whole run by the scenario
// command and the relationship rules.

#include <utility>

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangeRelationship.hpp"

namespace vt {

class CommandChangeRelationship : public ICommandChangeRelationship {
public:
    rx::Observable<std::pair<CharacterEnum, Interest>> UpObservable() const override {
        return _upSubject.AsObservable();
    }
    rx::Observable<std::pair<CharacterEnum, Interest>> DownObservable() const override {
        return _downSubject.AsObservable();
    }

    // The command: the character's interest rises, or falls, by `interest`.
    void Up(CharacterEnum character, Interest interest);
    void Down(CharacterEnum character, Interest interest);

private:
    rx::Subject<std::pair<CharacterEnum, Interest>> _upSubject;
    rx::Subject<std::pair<CharacterEnum, Interest>> _downSubject;
};

}  // namespace vt
