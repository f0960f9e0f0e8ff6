#pragma once
// What the recording fakes of the event stage's save and load buttons share:
// the calls of Activate and Deactivate, and `IsActive`, whether the rules left
// the button tappable. `Port` is the button's controller port.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"

namespace vt::fakes {

template <class Port>
class FakeEventStageButton : public Port {
public:
    rx::Subject<rx::Unit> ClickSubject;
    CallLog<> ActivateCalls;
    CallLog<> DeactivateCalls;
    bool IsActive = false;

    void Activate() override {
        ActivateCalls.Record();
        IsActive = true;
    }
    void Deactivate() override {
        DeactivateCalls.Record();
        IsActive = false;
    }
};

}  // namespace vt::fakes
