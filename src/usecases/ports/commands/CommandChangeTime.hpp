#pragma once
// The one holder of "Time", shared for the whole run by the scenario command
// and the clock rules.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangeTime.hpp"

namespace vt {

class CommandChangeTime : public ICommandChangeTime {
public:
    rx::Observable<GameTime> SetTimeObservable() const override {
        return _setTimeSubject.AsObservable();
    }
    rx::Observable<GameTime> AddTimeObservable() const override {
        return _addTimeSubject.AsObservable();
    }

    // The command: set the clock to `time`, or advance it by `span`.
    void SetTime(GameTime time);
    void AddTime(GameTime span);

private:
    rx::Subject<GameTime> _setTimeSubject;
    rx::Subject<GameTime> _addTimeSubject;
};

}  // namespace vt
