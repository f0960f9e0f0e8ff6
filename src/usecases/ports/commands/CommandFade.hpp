#pragma once
// The one holder of "_fade", shared for the whole run by the scenario command
// and the event-mode reactions.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandFade.hpp"

namespace vt {

class CommandFade : public ICommandFade {
public:
    rx::Observable<bool> FadeObservable() const override { return _fadeSubject.AsObservable(); }

    // The command: darken the screen (publishes true), or reveal it (false).
    void FadeIn();
    void FadeOut();

private:
    rx::Subject<bool> _fadeSubject;
};

}  // namespace vt
