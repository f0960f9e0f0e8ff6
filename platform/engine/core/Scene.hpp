#pragma once
// One loaded scene: its root objects in file order, its dependency-injection
// context, and the assets its file named (held until it unloads). Scenes are made
// and unloaded by the SceneManager; a scene's objects run their hooks only once
// the scene is live (its load has bound and injected everything).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt::di {
class Context;
}

namespace vt::engine {

class Engine;
class GameObject;
class Transform;
struct SceneTemplate;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // True once its load has finished; false again while it unloads.
    bool IsLoaded() const { return _loaded; }
    bool IsUnloading() const { return _unloading; }
    Engine& GetEngine() const { return _engine; }
    // The scene's context, null before its load binds it and after unload.
    di::Context* GetContext() const { return _context.get(); }
    // The file it was read from, for warnings ("scenes/Daily.scene.json").
    const std::string& File() const { return _file; }

    // A new object, active, as the last child of `parent` (null: the last root).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }
    // The object at a path of names below the scene, "Hud/Clock"; null if none.
    GameObject* Find(std::string_view path) const;
    // Builds a fresh copy of the template under `parent` (null: a root), its
    // "#id" references remapped to the new objects; injected from this scene's
    // context. Null when the template has no objects.
    GameObject* Instantiate(const SceneTemplate& sceneTemplate, Transform* parent);

    // Whether its objects run hooks (the load has made it live).
    bool IsLive() const { return _live; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class SceneBuilder;
    friend class Engine;

    // An object made while its hooks are held back (a build in progress).
    GameObject& CreateDormant(std::string name, Transform* parent);
    void MakeLive();
    void RemoveRoot(GameObject& object);

    Engine& _engine;
    std::string _name;
    std::string _file;
    std::unique_ptr<di::Context> _context;
    std::vector<std::shared_ptr<GameObject>> _roots;
    std::vector<std::shared_ptr<const void>> _heldAssets;
    bool _loaded = false;
    bool _unloading = false;
    bool _live = false;
};

}  // namespace vt::engine
