#include "adapters/input/TouchDevice.hpp"

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "log/Log.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt {

namespace {

// Whether a press on these hits lands on the user interface.
bool IsOnUserInterface(const std::vector<ui::RaycastHit>& hits) {
    if (hits.size() > 1) {
        return true;
    }
    for (const ui::RaycastHit& hit : hits) {
        if (hit.layer == engine::Layer::UI || hit.layer == engine::Layer::ScenarioUI) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TouchDevice::OnStart() {
    ui::UiSystem* system = Services().GetEngine().Module<ui::UiSystem>();
    if (system == nullptr) {
        log::Warning("TouchDevice: the engine has no user interface; room taps are not taken");
        return;
    }
    system->Events()
        .PressObservable()
        .Subscribe([this](const ui::PointerPress& press) { OnPress(press); })
        .AddTo(Disposables());
}

void TouchDevice::OnPress(const ui::PointerPress& press) {
    // The tap tester publishes its own fingers' room points.
    if (!press.primary || press.pointerId >= ui::FirstSyntheticPointerId || !IsActiveAndEnabled()) {
        return;
    }
    engine::Engine& engine = Services().GetEngine();
    ui::UiSystem* system = engine.Module<ui::UiSystem>();
    if (system == nullptr || IsOnUserInterface(system->Events().RaycastAll(press.position))) {
        return;
    }
    const engine::Camera2D* camera = mainCamera.Get();
    if (camera == nullptr) {
        camera = engine.MainCamera();
    }
    if (camera == nullptr) {
        log::Warning("TouchDevice: no camera shows the room; the tap is dropped");
        return;
    }
    // The camera is orthographic: the point on the floor (z = 0) under the
    // finger does not depend on how far the camera stands from it.
    const engine::Vector3 world = camera->ScreenToWorldPoint(press.position);
    if (!Coordinate::IsValid(world.x, world.y)) {
        log::Warning(
            fmt::format("TouchDevice: the tap at ({}, {}) is off the floor ({}, {}); dropped",
                        press.position.x, press.position.y, world.x, world.y));
        return;
    }
    _targetCoordinateSubject.OnNext(Coordinate(world.x, world.y));
}

}  // namespace vt
