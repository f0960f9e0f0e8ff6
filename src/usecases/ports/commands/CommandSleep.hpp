#pragma once
// The one holder of "Sleep", shared for the whole run by the scenario command
// and the sleep rules.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandSleep.hpp"

namespace vt {

class CommandSleep : public ICommandSleep {
public:
    rx::Observable<GameTime> SleepObservable() const override {
        return _sleepSubject.AsObservable();
    }

    // The command: sleep for `length` (00:00: until the morning).
    void Sleep(GameTime length);

private:
    rx::Subject<GameTime> _sleepSubject;
};

}  // namespace vt
