#include "domain/ContainerExtensions.hpp"

#include <memory>
#include <utility>

#include "tasks/Awaiters.hpp"

namespace vt {

tasks::Task<> ContainerExtensions::LoadCustomSceneAsync(
    tasks::FrameScheduler& scheduler, ISceneLoader& sceneLoader, SceneName sceneName,
    LoadSceneMode loadMode, ISceneLoader::ExtraBindings extraBindings,
    LoadSceneRelationship containerMode, ISceneLoader::ExtraBindings extraBindingsLate) {
    // The loader is touched only here, before the first wait.
    const std::shared_ptr<ISceneOperation> operation =
        sceneLoader.LoadSceneAsync(EnumName(sceneName), loadMode, std::move(extraBindings),
                                   containerMode, std::move(extraBindingsLate));
    co_await tasks::WaitUntil(scheduler,
                              [&operation] { return SceneOperationFinished(operation.get()); });
    // The scene's objects start in the frame the load finishes; its end is where
    // they all stand.
    co_await tasks::EndOfFrame(scheduler);
}

}  // namespace vt
