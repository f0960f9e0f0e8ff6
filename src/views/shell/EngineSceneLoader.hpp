#pragma once
// The container's scene loader over the engine. The new scene's context resolves
// from the loader's own context (Child), from that context's parents (Sibling),
// or only from what its file lists (None), then from the project's. A Single load
// unloads every scene first.

#include <memory>
#include <string_view>

#include "domain/ISceneLoader.hpp"

namespace vt::engine {
class SceneManager;
}

namespace vt {

class EngineSceneLoader final : public ISceneLoader {
public:
    // `container` is the context this loader is bound in (may be null).
    EngineSceneLoader(engine::SceneManager& scenes, di::Context* container)
        : _scenes(scenes), _container(container) {}

    std::shared_ptr<ISceneOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode,
                                                    ExtraBindings extraBindings,
                                                    LoadSceneRelationship relationship,
                                                    ExtraBindings extraBindingsLate) override;

private:
    engine::SceneManager& _scenes;
    di::Context* _container;
};

}  // namespace vt
