#pragma once
// The scenario's main-game screen around the message window: its menu buttons
// (skip, auto, back log, quick save, quick load) and the auto-page toggle kept
// in step with the engine, the loading indicator while the engine loads, and
// the screen's own start: an opening that follows OpenStartGame, OpenStartLabel
// or OpenLoadGame starts (or resumes) a play once the engine has booted; any
// other opening only shows the window again. The event stage does not open
// it this way: the event presenter drives the engine itself.
//
// At save points (each page that waits for a tap) it can keep a picture of
// the game area without the letter-box bars, for a save screen to show with
// the engine's record; the picture is taken at the end of the frame the page
// was drawn in. This is off unless `savePointMode` is set.
//
// A component of the Scenario scene.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/RectInt.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/Image.hpp"
#include "tasks/Task.hpp"
#include "scenario/SaveRecords.hpp"
#include "ui/widgets/Toggle.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt {

class ScenarioStageView;

class CustomScenarioMainGame final : public engine::Component {
public:
    enum class BootType { Default = 0, Start = 1, Load = 2, StartLabel = 4 };

    void Construct(std::shared_ptr<scenario::ScenarioEngine> engine) { _engine = std::move(engine); }

    void OpenStartGame();
    void OpenStartLabel(std::string label);
    void OpenLoadGame(scenario::SaveRecord loadData);
    void ClearBootData();
    // Opens the screen; what it starts depends on the Open... call before it.
    void Open();
    // Hides the window and turns skip off.
    void Close();
    bool IsOpen() const { return _open; }
    BootType PendingBoot() const { return _bootType; }

    // The game area of the screen without the letter-box bars, captured at the
    // end of this frame.
    tasks::Task<engine::Image> CaptureScreen();
    // The pixel rectangle of a viewport (fractions of the screen): the corner
    // rounded up, the size rounded down, so no bar pixel is taken.
    static engine::RectInt CaptureRect(engine::RectF viewport, int screenWidth, int screenHeight);
    // The picture taken at the last save point (save-point mode only).
    const std::optional<engine::Image>& CapturedImage() const { return _captured; }

    void OnTapSkip();
    void OnTapAuto(bool isOn);
    // The auto button: auto-page on when it was off, off when it was on.
    void OnTapAutoSwitch();
    void OnTapLog();
    void OnTapQSave();
    void OnTapQLoad();

    static void Describe(engine::ComponentType<CustomScenarioMainGame>& type);

protected:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

private:
    tasks::Task<> WaitOpenAsync();
    tasks::Task<> CaptureAtSavePointAsync();

    std::shared_ptr<scenario::ScenarioEngine> _engine;
    engine::ComponentHandle<ScenarioStageView> _stage;
    engine::ComponentHandle<engine::Camera2D> _letterBoxCamera;
    engine::ObjectHandle _buttons;
    engine::ComponentHandle<ui::Toggle> _checkAuto;
    engine::ObjectHandle _loadingIndicator;
    bool _savePointMode = false;

    BootType _bootType = BootType::Default;
    std::optional<scenario::SaveRecord> _loadData;
    std::string _scenarioLabel;
    bool _isInit = false;
    bool _open = false;
    std::optional<engine::Image> _captured;
};

}  // namespace vt
