#pragma once
// The game's own scene components by the type names the scene files use, and
// the installers by the names the scene files give. The engine's and the UI
// kit's components are registered by their own modules.

#include "engine/core/SceneManager.hpp"

namespace vt::engine {
class ComponentRegistry;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

void RegisterViewComponents(engine::ComponentRegistry& registry);

// "ScenarioInstaller"; the other scenes' installers join as they are written.
engine::InstallerTable ShellInstallers(tasks::FrameScheduler& scheduler);

}  // namespace vt
