#pragma once
// The list of loaded scenes, in load order, and their additive loading and
// unloading. A scene is in SceneCount() and SceneAt(i) from the start of its load
// (IsLoaded() false until done) to the end of its unload.
//
// A load runs in the frame's scene-operation step: read the file (missing or
// malformed JSON fails the operation), find its installer (an unknown one fails
// it), make the objects inactive to the world, bind each component's ports in
// file order, run the extra bindings, the installer and the late extra bindings,
// inject the components, run OnCreate and OnEnable of active objects, build the
// context (Initialize in binding order). An unload tears the context down first,
// then destroys every object; it is done after the frame's destroy step.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneOperation.hpp"

namespace vt::di {
class Context;
class IInstaller;
}  // namespace vt::di

namespace vt::engine {

class Engine;
class Scene;

struct SceneLoadOptions {
    std::function<void(di::Context&)> extraBindings;
    std::function<void(di::Context&)> extraBindingsLate;
    // Contexts the scene resolves from before those its file lists.
    std::vector<di::Context*> parents;
    // Resolve only from `parents` (and the project), not from the file's list.
    bool ignoreFileParents = false;
};

// The shell's installers by the name a scene file gives.
using InstallerTable =
    std::unordered_map<std::string, std::function<std::unique_ptr<di::IInstaller>()>>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    std::shared_ptr<SceneOperation> LoadAdditive(std::string name, SceneLoadOptions options = {});
    std::shared_ptr<SceneOperation> Unload(const std::shared_ptr<Scene>& scene);

    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    std::shared_ptr<Scene> SceneAt(int index) const;
    // The first scene of that name in load order, or null.
    std::shared_ptr<Scene> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<Scene>>& Scenes() const { return _scenes; }

    void SetInstallers(InstallerTable installers) { _installers = std::move(installers); }
    // The context every scene resolves from last (the project's).
    void SetProjectContext(di::Context* project) { _project = project; }
    // Answers the room scene loaded now, for "@room" in a file's resolvesFrom.
    void SetRoomScene(std::function<std::shared_ptr<Scene>()> room) { _room = std::move(room); }

    // Frame steps, called by the engine.
    void AdvanceOperations();
    void FinishUnloads();

private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::shared_ptr<Scene> scene;
        std::shared_ptr<SceneOperation> operation;
        SceneLoadOptions options;
    };

    void RunLoad(Pending& pending);
    void RunUnload(Pending& pending);
    void Fail(Pending& pending, std::exception_ptr error);
    void Drop(const std::shared_ptr<Scene>& scene);
    std::vector<di::Context*> ParentsFor(const std::vector<std::string>& names,
                                         const Pending& pending, const std::string& file);

    Engine& _engine;
    std::vector<std::shared_ptr<Scene>> _scenes;
    std::vector<Pending> _pending;
    std::vector<Pending> _unloading;
    InstallerTable _installers;
    di::Context* _project = nullptr;
    std::function<std::shared_ptr<Scene>()> _room;
};

}  // namespace vt::engine
