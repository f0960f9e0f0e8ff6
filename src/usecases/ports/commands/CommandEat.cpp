/*
 * Publishes a bare signal; the reactions hold the meal's effects.
 */
#include "usecases/ports/commands/CommandEat.hpp"

namespace vt {

void CommandEat::Eat() {
    _eatSubject.OnNext();
}

}  // namespace vt
