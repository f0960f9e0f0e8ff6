#pragma once
// The engine's list of loaded scenes, in load order (index 0 is the first scene
// loaded at start, which is never unloaded), and the unloading of one of them.
// A scene appears in the list as soon as its load starts and reports whether
// its loading has finished. The engine layer implements it; the scene state and
// the scene transit read and change the list through this interface only.

#include <memory>
#include <string>

#include "domain/ISceneOperation.hpp"

namespace vt {

// One loaded (or loading) scene.
class IScene {
public:
    virtual ~IScene() = default;
    // The scene's name; empty for a scene the engine made at run time.
    virtual std::string Name() const = 0;
    // Whether its loading has finished.
    virtual bool IsLoaded() const = 0;
};

class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual int SceneCount() const = 0;
    // The scene at a load index, 0 to SceneCount() - 1.
    virtual std::shared_ptr<IScene> GetSceneAt(int index) const = 0;
    // Starts unloading the scene and answers the running operation. May throw.
    virtual std::shared_ptr<ISceneOperation> UnloadSceneAsync(
        const std::shared_ptr<IScene>& scene) = 0;
};

}  // namespace vt
