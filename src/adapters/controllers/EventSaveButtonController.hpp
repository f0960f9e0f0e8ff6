#pragma once
// The save button of the event stage (its onClick calls `OnClickSave`); the
// event rules make it tappable or not (not during a replay from the event
// list), and it keeps the last state they set.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/Button.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"

namespace vt {

class EventSaveButtonController final : public engine::Component,
                                        public IEventSaveButtonController {
public:
    rx::Observable<rx::Unit> OnClickSaveObservable() const override {
        return _onClickSaveSubject.AsObservable();
    }
    void OnClickSave() { _onClickSaveSubject.OnNext(); }
    void Activate() override { SetInteractable(true); }
    void Deactivate() override { SetInteractable(false); }

    static void Describe(engine::ComponentType<EventSaveButtonController>& type) {
        type.Exposes<IEventSaveButtonController>()
            .Field("button", &EventSaveButtonController::button)
            .Handler<&EventSaveButtonController::OnClickSave>("OnClickSave");
    }

private:
    void SetInteractable(bool interactable) {
        if (auto* live = button.Get()) {
            live->SetInteractable(interactable);
        }
    }

    engine::ComponentHandle<ui::Button> button;
    rx::Subject<rx::Unit> _onClickSaveSubject;
};

}  // namespace vt
