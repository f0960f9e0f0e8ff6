#pragma once
// The rules' view of one engine scene. It holds the scene weakly: once the
// scene has unloaded, it answers its name and "not loaded".

#include <memory>
#include <string>

#include "domain/ISceneManager.hpp"
#include "engine/core/Scene.hpp"

namespace vt {

class EngineScene final : public IScene {
public:
    explicit EngineScene(const std::shared_ptr<engine::Scene>& scene)
        : _scene(scene), _name(scene ? scene->Name() : std::string()) {}
    std::string Name() const override { return _name; }
    bool IsLoaded() const override {
        const auto scene = _scene.lock();
        return scene && scene->IsLoaded();
    }
    std::shared_ptr<engine::Scene> Get() const { return _scene.lock(); }

private:
    std::weak_ptr<engine::Scene> _scene;
    std::string _name;
};

}  // namespace vt
