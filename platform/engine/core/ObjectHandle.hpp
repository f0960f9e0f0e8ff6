#pragma once
// Weak references to scene objects and their components. Everything but a scene
// (which owns its objects) and an object (which owns its components) holds one of
// these: they answer null from the moment the object is destroyed, so a lambda or
// a presenter can never reach a dead object.

#include <memory>

namespace vt::engine {

class GameObject;

class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(std::weak_ptr<GameObject> object) : _object(std::move(object)) {}

    // The object, or null once it is destroyed (or when the handle is empty).
    GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return Get(); }
    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
        return !a._object.owner_before(b._object) && !b._object.owner_before(a._object);
    }

private:
    std::weak_ptr<GameObject> _object;
};

}  // namespace vt::engine
