/*
 * Turns a load request of the rules into an additive load of the engine. A Single load first asks
 * for the unloading of the present scenes, then the relationship picks the parent contexts, and
 * the engine's operation comes back wrapped for the rules to poll.
 */
#include "views/shell/EngineSceneLoader.hpp"

#include <string>

#include "di/Context.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "views/shell/EngineSceneOperation.hpp"

namespace vt {

std::shared_ptr<ISceneOperation> EngineSceneLoader::LoadSceneAsync(std::string_view sceneName,
                                                                   LoadSceneMode mode,
                                                                   ExtraBindings extraBindings,
                                                                   LoadSceneRelationship relationship,
                                                                   ExtraBindings extraBindingsLate) {
    if (mode == LoadSceneMode::Single) {
        const auto loaded = _scenes.Scenes();
        // Walks the list from its end, so later scenes go before the earlier ones they may resolve
        // from. Scenes already unloading are not asked twice.
        for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene) {
            if (!(*scene)->IsUnloading()) {
                _scenes.Unload(*scene);
            }
        }
    }
    engine::SceneLoadOptions options;
    options.extraBindings = std::move(extraBindings);
    options.extraBindingsLate = std::move(extraBindingsLate);
    // With no container, or one already torn down, the scene gets no parents from here, even for
    // Child or Sibling.
    if (_container != nullptr && !_container->IsTornDown()) {
        if (relationship == LoadSceneRelationship::Child) {
            options.parents.push_back(_container);
        } else if (relationship == LoadSceneRelationship::Sibling) {
            options.parents = _container->Parents();
        }
    }
    return std::make_shared<EngineSceneOperation>(_scenes.LoadAdditive(std::string(sceneName), std::move(options)));
}

}  // namespace vt
