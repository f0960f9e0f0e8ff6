/*
 * Connects the names written in scene files to the C++ code that serves them. One half fills the
 * component registry, screen by screen; the other builds a table of factories that make a scene's
 * installer on demand. UseShellScenes hands that table to the scene manager together with a lookup
 * for the current room, which searches the loaded scenes from the newest back. The factories and
 * the lookup keep references to the scene manager and the scheduler, so both must outlive them.
 */
#include "views/shell/ViewComponents.hpp"

#include <memory>
#include <utility>

#include "adapters/devices/AdapterComponents.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Scene.hpp"
#include "views/achievement/AchievementViews.hpp"
#include "views/atmosphere/AtmosphereViews.hpp"
#include "views/audio/AudioViews.hpp"
#include "views/boot/BootViews.hpp"
#include "views/calendar/CalendarViews.hpp"
#include "views/character/CharacterViews.hpp"
#include "views/ending/EndingViews.hpp"
#include "views/event/EventFigureViews.hpp"
#include "views/event/InputFieldView.hpp"
#include "views/field/FieldViews.hpp"
#include "views/hud/HudViews.hpp"
#include "views/language/LocalizedText.hpp"
#include "views/rewardad/RewardAdViews.hpp"
#include "views/save/SaveViews.hpp"
#include "views/scenario/BackLogComponentView.hpp"
#include "views/scenario/CustomScenarioGraphicView.hpp"
#include "views/scenario/CustomScenarioMainGame.hpp"
#include "views/scenario/ScenarioCameraView.hpp"
#include "views/scenario/ScenarioEffectView.hpp"
#include "views/scenario/ScenarioFlagActive.hpp"
#include "views/scenario/ScenarioStageView.hpp"
#include "views/scenario/ScenarioTitleView.hpp"
#include "views/scenario/ScenarioUiView.hpp"
#include "views/shell/CommonInstaller.hpp"
#include "views/shell/DailyInstaller.hpp"
#include "views/shell/EffectsSoundManager.hpp"
#include "views/shell/EventInstaller.hpp"
#include "views/shell/RoomInstallers.hpp"
#include "views/shell/ScenarioAssetFileManager.hpp"
#include "views/shell/ScenarioEngineStarter.hpp"
#include "views/shell/ScenarioInstaller.hpp"
#include "views/title/TitleViews.hpp"
#include "views/tutorial/TutorialViews.hpp"

namespace vt {

namespace {

// Adds a factory for a room installer that needs nothing from the shell, so Room must be default
// constructible. Each call of the factory makes a new installer, and a name used twice keeps just
// the later entry.
template <typename Room>
void AddRoom(engine::InstallerTable& installers, const char* name) {
    installers[name] = [] { return std::make_unique<Room>(); };
}

// Tells a room from the other scenes by its place in the SceneName enumeration; a name that
// matches no enumerator is not a room.
bool IsRoom(std::string_view sceneName) {
    const std::optional<SceneName> scene = ParseEnum<SceneName>(sceneName);
    // The range test relies on the rooms standing together in SceneName, from Corridor to
    // Basement. A new room must go between these two, and a scene that is no room must stay
    // outside them, or LoadedRoomScene picks the wrong scene.
    return scene && *scene >= SceneName::Corridor && *scene <= SceneName::Basement;
}

}  // namespace

// The strings are the keys scene files are matched by, so renaming a class here must leave its
// string as it is unless the scene files change too.
void RegisterViewComponents(engine::ComponentRegistry& registry) {
    registry.Register<ScenarioAssetFileManager>("ScenarioAssetFileManager");
    registry.Register<ScenarioEngineStarter>("ScenarioEngineStarter");
    registry.Register<ScenarioStageView>("ScenarioStageView");
    registry.Register<CustomScenarioMainGame>("CustomScenarioMainGame");
    registry.Register<CustomScenarioGraphicView>("CustomScenarioGraphicView");
    registry.Register<BackLogComponentView>("BackLogComponentView");
    registry.Register<ScenarioEffectView>("ScenarioEffectView");
    registry.Register<ScenarioCameraView>("ScenarioCameraView");
    registry.Register<ScenarioTitleView>("ScenarioTitleView");
    registry.Register<ScenarioUiView>("ScenarioUiView");
    registry.Register<InputFieldView>("InputFieldView");
    registry.Register<ScenarioFlagActive>("ScenarioFlagActive");
    registry.Register<EffectsSoundManager>("EffectsSoundManager");
}

// Includes RegisterViewComponents, so a caller that wants the whole set calls this one alone.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterViewComponents(registry);
    RegisterAdapterComponents(registry);
    RegisterAudioViews(registry);
    RegisterAchievementViews(registry);
    RegisterCharacterViews(registry);
    RegisterEndingViews(registry);
    RegisterFieldViews(registry);
    RegisterEventFigureViews(registry);
    RegisterAtmosphereViews(registry);
    RegisterBootViews(registry);
    RegisterTitleViews(registry);
    RegisterSaveViews(registry);
    RegisterRewardAdViews(registry);
    RegisterLanguageViews(registry);
    RegisterHudViews(registry);
    RegisterCalendarViews(registry);
    RegisterTutorialViews(registry);
}

engine::InstallerTable ShellInstallers(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                                       ShellInstallerOptions options) {
    // Common and Daily capture this same pointer, so both see one set of pictures; the fallback
    // object keeps it from being null.
    auto months = options.monthSprites ? options.monthSprites : std::make_shared<MonthSpritesData>();
    engine::InstallerTable installers;
    // The bindings are moved out of the options into the factory, which then copies them into each
    // installer it makes, so it can run more than once.
    installers["CommonInstaller"] = [&scenes, &scheduler, months, debug = std::move(options.commonProgramBindings)] {
        return std::make_unique<CommonInstaller>(scenes, scheduler, months, debug);
    };
    installers["ScenarioInstaller"] = [&scheduler] { return std::make_unique<ScenarioInstaller>(scheduler); };
    installers["DailyInstaller"] = [&scheduler, months] { return std::make_unique<DailyInstaller>(scheduler, months); };
    installers["EventInstaller"] = [&scheduler] { return std::make_unique<EventInstaller>(scheduler); };
    AddRoom<CorridorInstaller>(installers, "CorridorInstaller");
    AddRoom<DeckInstaller>(installers, "DeckInstaller");
    AddRoom<StoreRoomInstaller>(installers, "StoreRoomInstaller");
    AddRoom<PlayersRoomInstaller>(installers, "PlayersRoomInstaller");
    AddRoom<CafeteriaInstaller>(installers, "CafeteriaInstaller");
    AddRoom<CockpitInstaller>(installers, "CockpitInstaller");
    AddRoom<ArchiveInstaller>(installers, "ArchiveInstaller");
    AddRoom<BasementInstaller>(installers, "BasementInstaller");
    return installers;
}

void UseShellScenes(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler, ShellInstallerOptions options) {
    // The options are passed on by move and are not to be read after this line.
    scenes.SetInstallers(ShellInstallers(scenes, scheduler, std::move(options)));
    // A transit unloads the old room and base scene, loads the new room and
    // only then its base scene, so the room loaded last is the base scene's.
    scenes.SetRoomScene([&scenes] { return LoadedRoomScene(scenes); });
}

// The returned pointer shares ownership, so a caller that keeps it also keeps the scene object
// alive.
std::shared_ptr<engine::Scene> LoadedRoomScene(const engine::SceneManager& scenes) {
    const auto& loaded = scenes.Scenes();
    // Walks from the back because two rooms can be listed at once: with Corridor loaded before
    // Basement, Basement is met first and returned. Scenes that are no room, such as a base scene
    // loaded later, are passed over.
    for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene) {
        if (IsRoom((*scene)->Name())) {
            return *scene;
        }
    }
    // Reached when no room is loaded, so callers must be ready for null.
    return nullptr;
}

}  // namespace vt
