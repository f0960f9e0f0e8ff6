#pragma once
// The installer of the Scenario scene, loaded once during the boot download
// and kept for the whole run. It binds, in order:
//   the rules that live for the whole run (audio, auto-save, endings, the
//   event runner, scene overrides, save and load, the scenario-parameter push,
//   the return to the title, the weather), each only as initialisable and
//   disposable;
//   the presenters of the scenario stage by their ports (audio, chat, ending
//   selection, event, rewarded adverts, effects, camera, title, weather
//   advert);
//   the sixteen command factories, each with its holder from the project, the
//   frame scheduler and the run's shutdown token, and the command hook that
//   takes them;
//   the parameter bridge (AdvDataController, ScenarioDataController), the room
//   locks (RoomLockController over the engine's parameters), the saves from
//   the screens (SaveController, over the save screen's own slots only), the
//   title's start button (TitleButtonsController), the scenario-parameter
//   repository and the effect player (SePlayer, on the sound manager the
//   scene names through EffectsSoundManager);
// and the scenario engine itself with its save records, so that everything
// above shares the one engine.
//
// The engine's presentation (IScenarioPresentation) and its assets
// (IScenarioAssets) are components of the scene file, as are the view ports
// the presenters take (IScenarioEffectView, IScenarioCameraView,
// IScenarioTitleView, ICharacterDetailedView, IAudioSliderView, IBgmPlayer,
// every IEndingSelectCharacterView, the three rewarded-advert views), and the
// devices the controllers take (IAutoSaveDevice, ISaveConfirmDialogDevice,
// every ISlotDevice of the save screen, ICaptureScreenDevice, IStartButton). From the contexts it resolves from it takes the entities and
// holders (project), the Common scene's repositories, controllers and
// presenters, and the run's services: the data directory, the local clock,
// the random source, the text table (LocalizeManager), the advert SDK and the
// rewarded-advert unit ids.
//
// The engine's records keep six numbered records (one per game slot) under
// "ScenarioSave/Record<n>.dat" in the data directory.

#include "di/Installer.hpp"

namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

class ScenarioInstaller final : public di::IInstaller {
public:
    explicit ScenarioInstaller(tasks::FrameScheduler& scheduler) : _scheduler(scheduler) {}

    void InstallBindings(di::Context& context) override;

private:
    tasks::FrameScheduler& _scheduler;
};

}  // namespace vt
