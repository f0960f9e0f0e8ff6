#pragma once
// The one holder of "Eat", shared for the whole run by the scenario command and
// the meal rules.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandEat.hpp"

namespace vt {

class CommandEat : public ICommandEat {
public:
    rx::Observable<rx::Unit> EatObservable() const override { return _eatSubject.AsObservable(); }

    // The command: the player eats.
    void Eat();

private:
    rx::Subject<rx::Unit> _eatSubject;
};

}  // namespace vt
