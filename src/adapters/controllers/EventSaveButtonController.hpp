#pragma once
// The save button of the event stage (its onClick calls `OnClickSave`).

#include "adapters/controllers/EventStageButton.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"

namespace vt {

class EventSaveButtonController final : public EventStageButton<IEventSaveButtonController> {
public:
    rx::Observable<rx::Unit> OnClickSaveObservable() const override { return Clicks(); }
    void OnClickSave() { Click(); }

    static void Describe(engine::ComponentType<EventSaveButtonController>& type) {
        DescribeButton(type);
        type.Handler<&EventSaveButtonController::OnClickSave>("OnClickSave");
    }
};

}  // namespace vt
