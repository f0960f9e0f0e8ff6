#pragma once
// A running load or unload of a scene: not done while it runs, done once the
// scene is in (or out), or failed with the error that stopped it. Flows poll it
// once per frame.

#include <exception>
#include <memory>

namespace vt::engine {

class Scene;

class SceneOperation {
public:
    bool IsDone() const { return _done; }
    // The error that ended it; null while it runs or when it succeeded.
    std::exception_ptr Error() const { return _error; }
    // The scene loaded or unloaded; null once a failed load dropped it.
    std::shared_ptr<Scene> GetScene() const { return _scene.lock(); }

private:
    friend class SceneManager;
    std::weak_ptr<Scene> _scene;
    std::exception_ptr _error;
    bool _done = false;
};

}  // namespace vt::engine
