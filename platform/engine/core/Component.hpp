#pragma once
// The base of every behaviour attached to a scene object: views, widgets,
// renderers, colliders, agents. The engine calls its hooks in a fixed order:
//
//   OnCreate    once, when its object is first active (at scene load or later)
//   OnEnable    each time it becomes active and enabled
//   OnStart     once, before its first Update
//   Update      every frame while active and enabled (hierarchy order)
//   LateUpdate  every frame after tweens, animators and cameras
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, in the destroy step, after OnDisable
//
// A component reaches engine systems through Services() and game collaborators
// only through injection; nothing is global. Its subscriptions go into
// Disposables(), ended in the destroy step; its coroutines pin it with Self<T>()
// and wait with DestroyToken(), which is cancelled in the destroy step.

#include <memory>
#include <string>

#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"

namespace vt::engine {

class GameObject;
class EngineServices;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *_owner; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: it gets Update.
    bool IsActiveAndEnabled() const { return _live; }
    // False from its object's Destroy on.
    bool IsAlive() const;
    // The name it was registered under ("SpriteRenderer"), or empty.
    const std::string& TypeName() const { return _typeName; }

    tasks::CancellationToken DestroyToken() const { return _destroyed.Token(); }
    rx::CompositeDisposable& Disposables() { return _disposables; }
    EngineServices& Services() const;

    // Pins the component while a coroutine of it runs.
    template <class T>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class SceneBuilder;

    // Brings the live state in line with enabled and active; runs the hooks.
    void Refresh();
    void RunCreate();
    void RunStart();
    void RunDestroy();
    void CancelDestroyToken();

    GameObject* _owner = nullptr;
    std::string _typeName;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _startPending = false;
    bool _destroyRan = false;
    tasks::CancellationTokenSource _destroyed;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt::engine
