/*
 * Forwards each sleep length unchanged, 00:00 included, to the stream's subscribers.
 */
#include "usecases/ports/commands/CommandSleep.hpp"

namespace vt {

void CommandSleep::Sleep(GameTime length) {
    _sleepSubject.OnNext(length);
}

}  // namespace vt
