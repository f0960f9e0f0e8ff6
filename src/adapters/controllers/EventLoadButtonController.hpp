#pragma once
// The load button of the event stage (its onClick calls `OnClickLoad`).

#include "adapters/controllers/EventStageButton.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"

namespace vt {

class EventLoadButtonController final : public EventStageButton<IEventLoadButtonController> {
public:
    rx::Observable<rx::Unit> OnClickLoadObservable() const override { return Clicks(); }
    void OnClickLoad() { Click(); }

    static void Describe(engine::ComponentType<EventLoadButtonController>& type) {
        DescribeButton(type);
        type.Handler<&EventLoadButtonController::OnClickLoad>("OnClickLoad");
    }
};

}  // namespace vt
