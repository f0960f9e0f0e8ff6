/*
 * Passes the rules' questions about scenes to the engine's scene manager and wraps its scenes and
 * operations in the rules' types. It keeps no list of its own.
 */
#include "views/shell/EngineSceneManager.hpp"

#include <stdexcept>

#include "engine/core/SceneManager.hpp"
#include "views/shell/EngineScene.hpp"
#include "views/shell/EngineSceneOperation.hpp"

namespace vt {

int EngineSceneManager::SceneCount() const {
    return _scenes.SceneCount();
}

std::shared_ptr<IScene> EngineSceneManager::GetSceneAt(int index) const {
    const auto scene = _scenes.SceneAt(index);
    if (!scene) {
        throw std::out_of_range("No scene at index " + std::to_string(index));
    }
    // Each call makes a new wrapper, so two results for one scene are different pointers.
    return std::make_shared<EngineScene>(scene);
}

std::shared_ptr<ISceneOperation> EngineSceneManager::UnloadSceneAsync(const std::shared_ptr<IScene>& scene) {
    // The cast also gives null for a null scene, so that throws too.
    const auto* engineScene = dynamic_cast<const EngineScene*>(scene.get());
    if (engineScene == nullptr) {
        throw std::invalid_argument("The scene to unload is not one of the engine's");
    }
    return std::make_shared<EngineSceneOperation>(_scenes.Unload(engineScene->Get()));
}

}  // namespace vt
