/*
 * Setting and advancing use separate streams, because both carry the same type.
 */
#include "usecases/ports/commands/CommandChangeTime.hpp"

namespace vt {

void CommandChangeTime::SetTime(GameTime time) {
    _setTimeSubject.OnNext(time);
}

void CommandChangeTime::AddTime(GameTime span) {
    _addTimeSubject.OnNext(span);
}

}  // namespace vt
