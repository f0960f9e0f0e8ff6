#pragma once
// One object of a scene: a name, a layer and tag, an active flag, a transform,
// components and children. A scene owns its root objects and an object owns its
// children and components; everything else holds an ObjectHandle.
//
// Destroy() marks the object and its children dead at once (IsAlive false,
// handles null, no more updates, triggers or events); the engine's destroy step
// runs their OnDisable and OnDestroy later, outside every callback, so an object
// may destroy itself from inside its own click, trigger or tween completion.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/core/Transform.hpp"

namespace vt::engine {

class Scene;

class GameObject final : public std::enable_shared_from_this<GameObject> {
public:
    // Made by Scene::CreateObject only.
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the scene down, "Daily/Hud/Clock".
    std::string Path() const;
    Scene& OwnerScene() const { return *_scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsAlive() const { return _alive; }
    // Marks this object and its children dead; see the class comment.
    void Destroy();
    ObjectHandle Handle() { return ObjectHandle(weak_from_this()); }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    // The child of that name (first match), or null.
    GameObject* FindChild(std::string_view name) const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    // The first component registered under that type name, or null.
    Component* FindComponent(std::string_view typeName) const;

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Depth-first from this object, siblings in order.
    template <class T>
    std::vector<T*> GetInChildren(bool includeInactive) {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // Adds a component made here; if the object is live its hooks run at once.
    template <class T, class... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "only components are added to objects");
        auto component = std::make_shared<T>(std::forward<A>(args)...);
        T& added = *component;
        Attach(std::move(component), {});
        return added;
    }
    // Adds an already made component under its registered type name.
    void Attach(std::shared_ptr<Component> component, std::string typeName);

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class SceneBuilder;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }
    // Recomputes the active state down the hierarchy and runs the hooks.
    void RefreshActive();
    // Moves ownership of this object under `parent` (null: a root of its scene).
    void Reparent(GameObject* parent);
    void MarkDead();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    Layer _layer = Layer::Default;
    Transform _transform{*this};
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _alive = true;
    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace vt::engine
