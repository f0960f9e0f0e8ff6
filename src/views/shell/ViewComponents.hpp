#pragma once
// The game's own scene components by the type names the scene files use, and
// the installers by the names the scene files give. The engine's and the UI
// kit's components are registered by their own modules.

#include <functional>
#include <memory>

#include "engine/core/SceneManager.hpp"

namespace vt::di {
class Context;
}
namespace vt::engine {
class ComponentRegistry;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

struct MonthSpritesData;

void RegisterViewComponents(engine::ComponentRegistry& registry);
// Every component of the game's own code: the views by screen, the shell's,
// the devices and the adapters' scene components. The engine's, the UI kit's
// and the audio module's are registered by their own modules.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// What the installers take beyond the contexts they resolve from.
struct ShellInstallerOptions {
    // The month pictures: the Daily scene's asset; Common answers it too, for
    // the ending's calendar page. Empty pictures when null.
    std::shared_ptr<MonthSpritesData> monthSprites;
    // Run by the Common installer after its entities: what the program binds
    // in Common itself, the debug console's options (they live above the
    // views) and the boot screen's flow over the run's content system
    // (ILoadingView). May be empty.
    std::function<void(di::Context& common)> commonProgramBindings;
};

// Every scene's installer by the name its scene file gives: "CommonInstaller",
// "ScenarioInstaller", "DailyInstaller", "EventInstaller" and the eight rooms'
// ("CorridorInstaller" ... "BasementInstaller"). The scene list must outlive
// the installers it makes.
engine::InstallerTable ShellInstallers(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                                       ShellInstallerOptions options = {});

// The room scene loaded now (the last loaded of the eight rooms), or null.
std::shared_ptr<engine::Scene> LoadedRoomScene(const engine::SceneManager& scenes);

// Gives the scene list every installer and answers "@room" (what a base
// scene resolves from) with the room scene loaded now.
void UseShellScenes(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                    ShellInstallerOptions options = {});

}  // namespace vt
