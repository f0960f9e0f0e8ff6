#pragma once
// A recording fake of the event load button; `IsActive` tells whether the
// rules left it tappable.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"

namespace vt::fakes {

class FakeEventLoadButtonController final : public IEventLoadButtonController {
public:
    rx::Subject<rx::Unit> OnClickLoadSubject;
    CallLog<> ActivateCalls;
    CallLog<> DeactivateCalls;
    bool IsActive = false;

    rx::Observable<rx::Unit> OnClickLoadObservable() const override {
        return OnClickLoadSubject.AsObservable();
    }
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
