#pragma once
// The installer of the Common scene, loaded first and kept for the whole run.
// It binds, in order:
//   the app-wide entities AudioEntity, EventEntity, SaveDataEntity and
//   SystemDataEntity; then the program's debug bindings (the console's
//   options), when it gives any;
//   the rules of the whole run, each only as initialisable and disposable:
//   AchievementUseCase, CharacterInfoUseCase, EventUseCase, LanguageUseCase,
//   RelateUseCase, SceneChangeUseCase, SystemDataUseCase (the boot),
//   TimeUseCase, TransactUseCase (the designer tables);
//   the controllers AudioController and LoadController; the presenters of the
//   screens Common holds (character pages, endings, both interstitial
//   adverts, load and save, the boot screen, the scenario's language, the
//   scene fade, settings, achievements, title);
//   the eleven repositories and the twelve data stores by their ports, over
//   the run's cloud client.
//
// The boot and the first fetch of the designer tables start only once the
// context's initialise pass is over: both reach the data stores at once (the
// login reads the stored device id, the tables are read from their cache),
// and the stores make their folders in their own initialise step, which
// comes after the rules in the binding order.
//
// The scene's components answer the boot, title, settings, save, load,
// ending, character, achievement and language ports (see the scene file).
// From the project it takes the entities, the holders, the signal bus and the
// run's services: the scene list, the data directory, the clock, the random
// source, the text table, the advert SDK, the content system, reachability,
// the device language, the settings store, the service settings and the HTTP
// client.

#include <functional>
#include <memory>

#include "di/Installer.hpp"

namespace vt::engine {
class SceneManager;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

struct MonthSpritesData;

class CommonInstaller final : public di::IInstaller {
public:
    CommonInstaller(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                    std::shared_ptr<MonthSpritesData> monthSpritesData,
                    std::function<void(di::Context&)> debugBindings);

    void InstallBindings(di::Context& context) override;

private:
    engine::SceneManager& _scenes;
    tasks::FrameScheduler& _scheduler;
    std::shared_ptr<MonthSpritesData> _monthSpritesData;
    std::function<void(di::Context&)> _debugBindings;
};

}  // namespace vt
