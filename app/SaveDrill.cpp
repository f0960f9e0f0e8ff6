#include "app/SaveDrill.hpp"

#include <functional>
#include <string_view>

#include "adapters/controllers/SaveController.hpp"
#include "adapters/devices/StartButton.hpp"
#include "di/Context.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "views/boot/DownloadCheckPopupView.hpp"

namespace vt::app {
namespace {

// The first live object, in every loaded scene, for which `match` holds.
engine::GameObject* FindObject(engine::Engine& engine, const std::function<bool(engine::GameObject&)>& match) {
    std::function<engine::GameObject*(engine::GameObject&)> search = [&](engine::GameObject& object) {
        if (object.IsAlive() && match(object)) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            if (engine::GameObject* found = search(*child)) {
                return found;
            }
        }
        return static_cast<engine::GameObject*>(nullptr);
    };
    for (const auto& scene : engine.Scenes().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (engine::GameObject* found = search(*root)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Shown(engine::GameObject& object) {
    const ui::UiView* view = object.Get<ui::UiView>();
    return object.ActiveInHierarchy() && (view == nullptr || view->State() == ui::UiViewState::Visible);
}

// The first shown button named `name` inside a shown popup or screen holding
// the component `T`.
template <typename T>
ui::Button* ShownButtonOf(engine::Engine& engine, std::string_view name) {
    engine::GameObject* owner =
        FindObject(engine, [](engine::GameObject& object) { return object.Get<T>() != nullptr && Shown(object); });
    if (owner == nullptr) {
        return nullptr;
    }
    std::function<ui::Button*(engine::GameObject&)> search = [&](engine::GameObject& object) -> ui::Button* {
        if (ui::Button* button = object.Get<ui::Button>();
            button != nullptr && object.Name() == name && object.ActiveInHierarchy()) {
            return button;
        }
        for (const auto& child : object.Children()) {
            if (ui::Button* button = search(*child)) {
                return button;
            }
        }
        return nullptr;
    };
    return search(*owner);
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
    // The whole run is sped up, the boot's fades and the title's opening as
    // much as the playthrough, so a boot reaches its first save sooner; the
    // network's waits and timeouts follow real time and stay as they are.
    if (_frames == 1) {
        scheduler.SetTimeScale(TimeScale);
    }
    if (_frames % ClickPeriodFrames == 0) {
        ClickWhatWaits(engine, titleShown);
    }
    if (_started < 0 || (_frames - _started) % SavePeriodFrames != 0) {
        return;
    }
    // Outside a playthrough the controller drops the request itself.
    if (SaveController* controller = FindSaveController(engine)) {
        controller->SaveToSlot(_slot);
        _slot = _slot == 5 ? 3 : _slot + 1;
    }
}

void SaveDrill::ClickWhatWaits(engine::Engine& engine, bool titleShown) {
    // A first start asks before it downloads the content.
    if (ui::Button* ok = ShownButtonOf<DownloadCheckPopupView>(engine, "Ok")) {
        log::Info("Save drill: the download is accepted");
        ok->Click();
        return;
    }
    if (!titleShown) {
        return;
    }
    // Tapped as soon as it shows, as a quick player would (the title hides
    // itself on the tap; while it still shows, the tap is made again).
    if (ui::Button* start = ShownButtonOf<StartButton>(engine, "Start")) {
        if (_started < 0) {
            log::Info("Save drill: the start button is pressed");
            _started = _frames;
        }
        start->Click();
    }
}

}  // namespace vt::app
