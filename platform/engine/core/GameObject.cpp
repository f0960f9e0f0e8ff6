/*
 * Keeps the object tree and its active state consistent as objects are switched, moved, given
 * components or destroyed. SetActive and Reparent end in RefreshActive, which combines an object's
 * own flags with its parent's state and passes the result down to the children. Destroy only marks
 * the subtree dead and queues the object with the engine. Children and components are held by
 * shared pointers, while parent links are raw pointers.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace vt::engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* up = _parent; up != nullptr; up = up->_parent) {
        path = up->_name + "/" + path;
    }
    return _scene->Name() + "/" + path;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Under an inactive parent this flag changes but the effective state stays false, so no hooks
    // run until the parent becomes active.
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // A root has no parent and follows its scene's live state instead.
    const bool parentActive = _parent ? _parent->_activeInHierarchy : _scene->IsLive();
    const bool active = _alive && _activeSelf && parentActive;
    if (active != _activeInHierarchy) {
        _activeInHierarchy = active;
        // Copies: a hook may add components or children.
        const auto components = _components;
        if (active) {
            // All components get RunCreate before the first Refresh, so a Refresh can count on its
            // siblings having been through that call. RunCreate is reached on every activation,
            // not just the first.
            for (const auto& component : components) {
                component->RunCreate();
            }
        }
        for (const auto& component : components) {
            component->Refresh();
        }
    }
    const auto children = _children;
    for (const auto& child : children) {
        child->RefreshActive();
    }
}

void GameObject::Destroy() {
    if (!_alive) {
        return;
    }
    // Marking comes before queueing, so a second Destroy on this object or on a child returns
    // early and is not queued again.
    MarkDead();
    _scene->GetEngine().QueueDestroy(shared_from_this());
}

void GameObject::MarkDead() {
    _alive = false;
    for (const auto& child : _children) {
        child->MarkDead();
    }
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

Component* GameObject::FindComponent(std::string_view typeName) const {
    for (const auto& component : _components) {
        if (component->TypeName() == typeName) {
            return component.get();
        }
    }
    return nullptr;
}

void GameObject::Attach(std::shared_ptr<Component> component, std::string typeName) {
    component->_owner = this;
    // Add passes an empty name, which leaves the component's _typeName as it was.
    if (!typeName.empty()) {
        component->_typeName = std::move(typeName);
    }
    _components.push_back(component);
    // On an inactive object the hooks wait for RefreshActive.
    if (_activeInHierarchy) {
        component->RunCreate();
        component->Refresh();
    }
}

void GameObject::Reparent(GameObject* parent) {
    // Walks up from the new parent; meeting this object means the move would close a loop. A null
    // parent skips the walk.
    for (GameObject* up = parent; up != nullptr; up = up->_parent) {
        if (up == this) {
            return;  // an object cannot go under itself
        }
    }
    // Keeps the object alive while it is in neither list, since erasing it may drop the last other
    // owner. Moving to the same parent puts it last among its siblings.
    std::shared_ptr<GameObject> self = shared_from_this();
    if (_parent != nullptr) {
        std::erase(_parent->_children, self);
    } else {
        _scene->RemoveRoot(*this);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(self);
    } else {
        _scene->_roots.push_back(self);
    }
    _transform.MarkDirty();
    RefreshActive();
}

}  // namespace vt::engine
