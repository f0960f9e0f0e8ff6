#pragma once
// The engine's scene list as the rules see it: the loaded scenes in load order,
// their unloading, and their count (the play state: one while booting, two at
// the title, four in a playthrough). One object serves both ports.

#include <memory>

#include "domain/ISceneManager.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt::engine {
class SceneManager;
}

namespace vt {

class EngineSceneManager final : public ISceneManager, public ILoadedScenes {
public:
    explicit EngineSceneManager(engine::SceneManager& scenes) : _scenes(scenes) {}

    int SceneCount() const override;
    std::shared_ptr<IScene> GetSceneAt(int index) const override;
    // Throws std::invalid_argument for a scene this engine does not hold.
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(const std::shared_ptr<IScene>& scene) override;
    std::int32_t Count() const override { return SceneCount(); }

private:
    engine::SceneManager& _scenes;
};

}  // namespace vt
