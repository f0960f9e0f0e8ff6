#pragma once
// A recording fake of the event load button; a tap is `ClickSubject`.

#include "support/controllers/FakeEventStageButton.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"

namespace vt::fakes {

class FakeEventLoadButtonController final : public FakeEventStageButton<IEventLoadButtonController> {
public:
    rx::Observable<rx::Unit> OnClickLoadObservable() const override { return ClickSubject.AsObservable(); }
};

}  // namespace vt::fakes
