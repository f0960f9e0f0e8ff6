#pragma once
// What the event stage's save and load buttons share: the button, set in the
// scene, that the event rules make tappable or not (not during a replay from
// the event list), keeping the last state they set; and the stream of its
// taps, which its onClick reaches through the handler of each kind
// (`OnClickSave`, `OnClickLoad`). `Port` is the button's controller port.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/Button.hpp"

namespace vt {

template <class Port>
class EventStageButton : public engine::Component, public Port {
public:
    void Activate() override { SetInteractable(true); }
    void Deactivate() override { SetInteractable(false); }

protected:
    rx::Observable<rx::Unit> Clicks() const { return _clicks.AsObservable(); }
    void Click() { _clicks.OnNext(); }

    template <class T>
    static void DescribeButton(engine::ComponentType<T>& type) {
        type.template Exposes<Port>().Field("button",
                                            static_cast<engine::ComponentHandle<ui::Button> T::*>(&T::button));
    }

    engine::ComponentHandle<ui::Button> button;

private:
    void SetInteractable(bool interactable) {
        if (auto* live = button.Get()) {
            live->SetInteractable(interactable);
        }
    }

    rx::Subject<rx::Unit> _clicks;
};

}  // namespace vt
