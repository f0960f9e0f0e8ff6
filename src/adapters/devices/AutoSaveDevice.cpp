/*
 * At each tick of a repeating timer, IsOpen is asked about both screens, and the slot number is
 * published only when neither is open.
 */
#include "adapters/devices/AutoSaveDevice.hpp"

#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "rx/OperatorsTime.hpp"
#include "ui/views/UiView.hpp"

namespace vt {

bool AutoSaveDevice::IsOpen(const engine::ObjectHandle& screen) {
    const engine::GameObject* object = screen.Get();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    const auto* view = object->Get<ui::UiView>();
    return view == nullptr || view->State() != ui::UiViewState::NotVisible;
}

void AutoSaveDevice::OnStart() {
    rx::Interval(Period, Services().Scheduler())
        .Subscribe([this] {
            // A tick that finds a screen open is dropped, not postponed: if the screen closes at
            // 12 seconds, the next request comes at 20.
            if (!IsOpen(saveView) && !IsOpen(loadView)) {
                _autoSaveEvery10SecondSubject.OnNext(AutoSaveEvery10SecondSlot);
            }
        })
        .AddTo(Disposables());
}

}  // namespace vt
