#pragma once
// A recording fake of the event save button; `IsActive` tells whether the
// rules left it tappable.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"

namespace vt::fakes {

class FakeEventSaveButtonController final : public IEventSaveButtonController {
public:
    rx::Subject<rx::Unit> OnClickSaveSubject;
    CallLog<> ActivateCalls;
    CallLog<> DeactivateCalls;
    bool IsActive = false;

    rx::Observable<rx::Unit> OnClickSaveObservable() const override {
        return OnClickSaveSubject.AsObservable();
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
