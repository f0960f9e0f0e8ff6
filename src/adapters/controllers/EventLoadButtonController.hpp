#pragma once
// The load button of the event stage (its onClick calls `OnClickLoad`); the
// event rules make it tappable or not (not during a replay from the event
// list), and it keeps the last state they set.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/Button.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"

namespace vt {

class EventLoadButtonController final : public engine::Component,
                                        public IEventLoadButtonController {
public:
    rx::Observable<rx::Unit> OnClickLoadObservable() const override {
        return _onClickLoadSubject.AsObservable();
    }
    void OnClickLoad() { _onClickLoadSubject.OnNext(); }
    void Activate() override { SetInteractable(true); }
    void Deactivate() override { SetInteractable(false); }

    static void Describe(engine::ComponentType<EventLoadButtonController>& type) {
        type.Exposes<IEventLoadButtonController>()
            .Field("button", &EventLoadButtonController::button)
            .Handler<&EventLoadButtonController::OnClickLoad>("OnClickLoad");
    }

private:
    void SetInteractable(bool interactable) {
        if (auto* live = button.Get()) {
            live->SetInteractable(interactable);
        }
    }

    engine::ComponentHandle<ui::Button> button;
    rx::Subject<rx::Unit> _onClickLoadSubject;
};

}  // namespace vt
