#pragma once
// An engine scene list with nothing loaded, for tests that build a
// `SceneEntity` (which reads the loaded scenes only when it is built) and
// change the base scene by hand.

#include <memory>

#include "domain/ISceneManager.hpp"

namespace vt::fakes {

class NoScenes final : public ISceneManager {
public:
    int SceneCount() const override { return 0; }
    std::shared_ptr<IScene> GetSceneAt(int) const override { return nullptr; }
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(const std::shared_ptr<IScene>&) override {
        return nullptr;
    }
};

}  // namespace vt::fakes
