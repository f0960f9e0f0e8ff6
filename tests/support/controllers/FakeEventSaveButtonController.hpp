#pragma once
// A recording fake of the event save button; a tap is `ClickSubject`.

#include "support/controllers/FakeEventStageButton.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"

namespace vt::fakes {

class FakeEventSaveButtonController final : public FakeEventStageButton<IEventSaveButtonController> {
public:
    rx::Observable<rx::Unit> OnClickSaveObservable() const override { return ClickSubject.AsObservable(); }
};

}  // namespace vt::fakes
