#pragma once
// Loading a scene through the container's scene loader and awaiting it, so the
// scene's objects are bound and initialised when the await returns. The scene
// transit loads its room and base scenes this way.

#include "domain/Enumerations.hpp"
#include "domain/ISceneLoader.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class ContainerExtensions final {
public:
    ContainerExtensions() = delete;

    // Starts loading the scene named after `sceneName`'s member, then tests once
    // per frame until the loader reports it done, then waits for the end of that
    // frame. A load that cannot start or that fails ends the task with its error.
    // The loader is used only to start the load; it need not outlive the task.
    static tasks::Task<> LoadCustomSceneAsync(
        tasks::FrameScheduler& scheduler, ISceneLoader& sceneLoader, SceneName sceneName,
        LoadSceneMode loadMode, ISceneLoader::ExtraBindings extraBindings = {},
        LoadSceneRelationship containerMode = LoadSceneRelationship::None,
        ISceneLoader::ExtraBindings extraBindingsLate = {});
};

}  // namespace vt
