/*
 * Boots a scenario engine in one of four ways and keeps the stage, buttons and auto toggle in step
 * with it. The Open methods store a boot type with its data and start WaitOpenAsync, which waits
 * for the engine, carries out the boot type and then resets it. Update does nothing while _isInit
 * is false; after that it follows the engine's loading state and closes the window when the
 * scenario ends. The tap handlers pass the player's commands on to the engine or the stage.
 */
#include "views/scenario/CustomScenarioMainGame.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "log/Log.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "tasks/Awaiters.hpp"
#include "views/scenario/ScenarioStageView.hpp"

namespace vt {

void CustomScenarioMainGame::OnStart() {
    if (ScenarioStageView* stage = _stage.Get(); stage != nullptr) {
        stage->SavePointObservable()
            .Subscribe([this](const scenario::PageView&) {
                // The mode is read at each save point and not when subscribing, so a later change
                // takes effect without a new subscription.
                if (_savePointMode) {
                    log::Info("Capture");
                    CaptureAtSavePointAsync().Forget();
                }
            })
            .AddTo(Disposables());
    }
}

void CustomScenarioMainGame::OpenStartGame() {
    // Update must pause until the new boot is done. Otherwise an engine still standing at the end
    // of the previous scenario would make it close the window that is just being opened.
    _isInit = false;
    _loadData.reset();
    _bootType = BootType::Start;
    Open();
}

void CustomScenarioMainGame::OpenStartLabel(std::string label) {
    _isInit = false;
    _loadData.reset();
    _scenarioLabel = std::move(label);
    _bootType = BootType::StartLabel;
    Open();
}

void CustomScenarioMainGame::OpenLoadGame(scenario::SaveRecord loadData) {
    _isInit = false;
    // The record is moved into the component because the restore happens later, once the engine
    // has booted.
    _loadData = std::move(loadData);
    _bootType = BootType::Load;
    Open();
}

void CustomScenarioMainGame::ClearBootData() {
    _bootType = BootType::Default;
    _isInit = false;
    _loadData.reset();
}

void CustomScenarioMainGame::Open() {
    // Called directly, with no boot data stored, this resumes the current scenario: the boot type
    // is then Default.
    _open = true;
    WaitOpenAsync().Forget();
}

void CustomScenarioMainGame::Close() {
    _open = false;
    if (ScenarioStageView* stage = _stage.Get(); stage != nullptr) {
        stage->SetWindowVisible(false);
    }
    if (_engine != nullptr) {
        // Skipping is switched off on closing so that it does not carry on behind the hidden
        // window.
        _engine->SetSkip(false);
    }
}

tasks::Task<> CustomScenarioMainGame::WaitOpenAsync() {
    auto self = Self<CustomScenarioMainGame>();
    if (_engine == nullptr) {
        co_return;
    }
    scenario::ScenarioEngine* scenario = _engine.get();
    co_await tasks::WaitUntil(Services().Scheduler(), [scenario] { return scenario->IsBooted(); },
                              DestroyToken());
    // The boot type is read after the wait, so if two opens arrive before the engine has booted,
    // the first to wake carries out the later request and the second finds Default.
    switch (_bootType) {
        case BootType::Default:
            // A plain reopen only shows the window again, and not even that when the scenario has
            // already ended.
            if (ScenarioStageView* stage = _stage.Get(); stage != nullptr && !_engine->IsEndOfScenario()) {
                stage->SetWindowVisible(true);
            }
            break;
        case BootType::Start: {
            const auto& blocks = _engine->Book().Blocks();
            for (const scenario::BookBlock& block : blocks) {
                // Play starts at the first block in book order that has a label; blocks without
                // one are passed over, and if none has a label nothing is started.
                if (!block.label.empty()) {
                    _engine->PlayFromLabel(block.label);
                    break;
                }
            }
            break;
        }
        case BootType::Load:
            // A record that cannot be restored is only logged; the steps after the switch still
            // run, so the component counts as initialised.
            if (_loadData && !_engine->Restore(*_loadData)) {
                log::Warning("The scenario record could not be resumed");
            }
            break;
        case BootType::StartLabel:
            _engine->PlayFromLabel(_scenarioLabel);
            break;
    }
    // Without this reset the next plain Open would start or load again instead of resuming. It
    // also clears _isInit, so the flag has to be set after it.
    ClearBootData();
    _engine->SetSkip(false);
    _isInit = true;
}

void CustomScenarioMainGame::Update() {
    if (!_isInit || _engine == nullptr) {
        return;
    }
    if (engine::GameObject* indicator = _loadingIndicator.Get(); indicator != nullptr) {
        const bool loading = _engine->IsLoading();
        if (indicator->ActiveSelf() != loading) {
            indicator->SetActive(loading);
        }
    }
    // Close clears _open, so the end of a scenario closes the window once per opening and not on
    // every frame.
    if (_open && _engine->IsEndOfScenario()) {
        Close();
    }
}

void CustomScenarioMainGame::LateUpdate() {
    if (engine::GameObject* buttons = _buttons.Get(); buttons != nullptr) {
        const ScenarioStageView* stage = _stage.Get();
        // The buttons show only while the message window is up and the backlog is not over it;
        // without a stage they are hidden.
        const bool plain = stage != nullptr && stage->IsWindowShown() && !stage->IsBacklogShown();
        if (buttons->ActiveSelf() != plain) {
            buttons->SetActive(plain);
        }
    }
    // The engine's auto state decides and the toggle follows. OnTapAutoSwitch, for one, changes
    // the engine alone and relies on this to update the toggle.
    if (ui::Toggle* toggle = _checkAuto.Get(); toggle != nullptr && _engine != nullptr &&
                                               toggle->IsOn() != _engine->IsAutoPage()) {
        toggle->SetIsOn(_engine->IsAutoPage(), false);
    }
}

// Turns a viewport given in fractions of the screen into pixels, rounding the origin up and the
// size down. On a 1334 x 750 screen, x = 0.125 and width = 0.75 give 166.75 and 1000.5, hence a
// start at 167 and a width of 1000.
engine::RectInt CustomScenarioMainGame::CaptureRect(engine::RectF viewport, int screenWidth, int screenHeight) {
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    return {static_cast<int>(std::ceil(viewport.x * width)), static_cast<int>(std::ceil(viewport.y * height)),
            static_cast<int>(std::floor(viewport.width * width)),
            static_cast<int>(std::floor(viewport.height * height))};
}

tasks::Task<engine::Image> CustomScenarioMainGame::CaptureScreen() {
    engine::Engine& frame = Services().GetEngine();
    // The full screen is the default, used when no letterbox camera is set; with one, only its
    // viewport is captured.
    engine::RectF viewport{0, 0, 1, 1};
    if (const engine::Camera2D* camera = _letterBoxCamera.Get(); camera != nullptr) {
        viewport = camera->Viewport();
    }
    return frame.Capture().CaptureAsync(CaptureRect(viewport, frame.ScreenWidth(), frame.ScreenHeight()),
                                        DestroyToken());
}

tasks::Task<> CustomScenarioMainGame::CaptureAtSavePointAsync() {
    auto self = Self<CustomScenarioMainGame>();
    tasks::Task<engine::Image> capture = CaptureScreen();
    engine::Image picture = co_await capture;
    // The picture is stored only when the capture has finished, so until then _captured still
    // holds the one before.
    _captured = std::move(picture);
}

void CustomScenarioMainGame::OnTapSkip() {
    // While a choice is pending the tap is ignored, leaving the skip state as it is.
    if (_engine == nullptr || _engine->IsWaitingForChoice()) {
        return;
    }
    _engine->SetSkip(!_engine->IsSkipping());
}

void CustomScenarioMainGame::OnTapAuto(bool isOn) {
    if (_engine != nullptr) {
        _engine->SetAutoPage(isOn);
    }
}

void CustomScenarioMainGame::OnTapAutoSwitch() {
    if (_engine != nullptr) {
        _engine->SetAutoPage(!_engine->IsAutoPage());
    }
}

void CustomScenarioMainGame::OnTapLog() {
    if (ScenarioStageView* stage = _stage.Get(); stage != nullptr) {
        stage->ShowBacklog();
    }
}

void CustomScenarioMainGame::OnTapQSave() {
    if (_engine == nullptr) {
        return;
    }
    // Skip is turned off before saving, and stays off even if there is nothing to save.
    _engine->SetSkip(false);
    if (!_engine->QuickSave()) {
        log::Warning("Nothing to quick-save yet");
    }
}

void CustomScenarioMainGame::OnTapQLoad() {
    if (_engine == nullptr) {
        return;
    }
    // As with the quick save, skipping ends whether or not the load succeeds.
    _engine->SetSkip(false);
    if (!_engine->QuickLoad()) {
        log::Warning("No quick save to load");
    }
}

void CustomScenarioMainGame::Describe(engine::ComponentType<CustomScenarioMainGame>& type) {
    type.Field("stage", &CustomScenarioMainGame::_stage)
        .Field("letterBoxCamera", &CustomScenarioMainGame::_letterBoxCamera)
        .Field("buttons", &CustomScenarioMainGame::_buttons)
        .Field("checkAuto", &CustomScenarioMainGame::_checkAuto)
        .Field("loadingIndicator", &CustomScenarioMainGame::_loadingIndicator)
        .Field("savePointMode", &CustomScenarioMainGame::_savePointMode)
        .Handler<&CustomScenarioMainGame::OnTapSkip>("OnTapSkip")
        .Handler<&CustomScenarioMainGame::OnTapAuto>("OnTapAuto")
        .Handler<&CustomScenarioMainGame::OnTapAutoSwitch>("OnTapAutoSwitch")
        .Handler<&CustomScenarioMainGame::OnTapLog>("OnTapLog")
        .Handler<&CustomScenarioMainGame::OnTapQSave>("OnTapQSave")
        .Handler<&CustomScenarioMainGame::OnTapQLoad>("OnTapQLoad")
        .Handler<&CustomScenarioMainGame::OpenStartGame>("OpenStartGame")
        .Handler<&CustomScenarioMainGame::OpenStartLabel>("OpenStartLabel")
        .Handler<&CustomScenarioMainGame::Open>("Open")
        .Handler<&CustomScenarioMainGame::Close>("Close")
        .Inject<&CustomScenarioMainGame::Construct>();
}

}  // namespace vt
