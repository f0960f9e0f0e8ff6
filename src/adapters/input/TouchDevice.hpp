#pragma once
// The room's touch device: a press of the primary pointer (the first finger,
// or the mouse) on the room becomes a point of the room's floor, under the
// room's camera. A press on the user interface is not a walk: it is refused
// when it lands on anything of the "UI" or "ScenarioUI" layers, or on more
// than one thing at all; a press on nothing, or on exactly one thing of
// another layer (a notice icon over a trigger), is taken.
//
// The press is judged when the event system takes it, before it is
// dispatched, so what lay under the finger decides, whatever the press then
// opens or closes. A point the floor cannot hold (below -1000, or not a
// number) is dropped with a warning. Only while the component is active and
// enabled; its subscription ends with it.
//
// A scene component, bound in its scene as an `ITouchDevice`; `mainCamera` is
// set in the scene (without it, the engine's main camera).

#include "adapters/input/ITouchDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/Camera2D.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
struct PointerPress;
}

namespace vt {

class TouchDevice final : public engine::Component, public ITouchDevice {
public:
    static void Describe(engine::ComponentType<TouchDevice>& type) {
        type.Exposes<ITouchDevice>().Field("mainCamera", &TouchDevice::mainCamera);
    }

    rx::Observable<Coordinate> TargetCoordinateObservable() const override {
        return _targetCoordinateSubject.AsObservable();
    }

protected:
    void OnStart() override;

private:
    void OnPress(const ui::PointerPress& press);

    engine::ComponentHandle<engine::Camera2D> mainCamera;
    rx::Subject<Coordinate> _targetCoordinateSubject;
};

}  // namespace vt
