#pragma once
// A weak reference to a component of type T (see ObjectHandle): null once the
// component's object is destroyed. Lock() pins the component for the length of a
// call or a coroutine step.

#include <memory>

#include "engine/core/Component.hpp"

namespace vt::engine {

template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;
    explicit ComponentHandle(const std::shared_ptr<T>& component) : _component(component) {}

    T* Get() const {
        const std::shared_ptr<T> component = _component.lock();
        return component && component->IsAlive() ? component.get() : nullptr;
    }
    std::shared_ptr<T> Lock() const {
        std::shared_ptr<T> component = _component.lock();
        return component && component->IsAlive() ? component : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    std::weak_ptr<T> _component;
};

}  // namespace vt::engine
