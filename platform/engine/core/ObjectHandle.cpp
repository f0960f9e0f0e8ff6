/*
 * Locks the weak reference just long enough to answer a plain pointer, without ownership.
 */
#include "engine/core/ObjectHandle.hpp"

#include "engine/core/GameObject.hpp"

namespace vt::engine {

GameObject* ObjectHandle::Get() const {
    const std::shared_ptr<GameObject> object = _object.lock();
    return object && object->IsAlive() ? object.get() : nullptr;
}

}  // namespace vt::engine
