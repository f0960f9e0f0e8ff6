#include "app/SaveDrill.hpp"

#include <functional>

#include "adapters/controllers/SaveController.hpp"
#include "adapters/devices/StartButton.hpp"
#include "di/Context.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::app {
namespace {

StartButton* FindStartButton(engine::Engine& engine) {
    std::function<StartButton*(engine::GameObject&)> search = [&](engine::GameObject& object) -> StartButton* {
        if (StartButton* button = object.Get<StartButton>(); button != nullptr && object.ActiveInHierarchy()) {
            return button;
        }
        for (const auto& child : object.Children()) {
            if (StartButton* button = search(*child)) {
                return button;
            }
        }
        return nullptr;
    };
    for (const auto& scene : engine.Scenes().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (StartButton* button = search(*root)) {
                return button;
            }
        }
    }
    return nullptr;
}

SaveController* FindSaveController(engine::Engine& engine) {
    for (const auto& scene : engine.Scenes().Scenes()) {
        if (scene->Name() == "Scenario" && scene->GetContext() != nullptr) {
            if (auto controller = scene->GetContext()->TryResolve<ISaveController>()) {
                return dynamic_cast<SaveController*>(controller.get());
            }
        }
    }
    return nullptr;
}

}  // namespace

void SaveDrill::Frame(engine::Engine& engine, tasks::FrameScheduler& scheduler, bool titleShown) {
    ++_frames;
    if (!titleShown) {
        return;
    }
    if (_started < 0) {
        // The title's buttons take their first taps once the screen has settled.
        if (_frames % 30 == 0) {
            if (StartButton* button = FindStartButton(engine)) {
                log::Info("Save drill: the start button is pressed");
                button->OnClickStart();
                _started = _frames;
                scheduler.SetTimeScale(TimeScale);
            }
        }
        return;
    }
    if ((_frames - _started) % SavePeriodFrames != 0) {
        return;
    }
    // Outside a playthrough the controller drops the request itself.
    if (SaveController* controller = FindSaveController(engine)) {
        controller->SaveToSlot(_slot);
        _slot = _slot == 5 ? 3 : _slot + 1;
    }
}

}  // namespace vt::app
