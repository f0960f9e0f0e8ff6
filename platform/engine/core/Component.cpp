/*
 * Turns a component's enabled flag and its object's active state into hook calls. Refresh,
 * RunCreate and RunStart set their flag before calling the hook, so a hook that leads back into
 * them finds the new state and returns. The engine runs RunDestroy on an object's components first
 * and CancelDestroyToken on them afterwards.
 */
#include "engine/core/Component.hpp"

#include <exception>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "log/Log.hpp"

namespace vt::engine {
namespace {

// A hook that throws is logged; the frame and the other components go on.
template <class F>
void Guarded(const Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::Error("{} of {} on '{}' failed: {}", hook, component.TypeName(),
                   component.Owner().Path(), error.what());
    } catch (...) {
        log::Error("{} of {} on '{}' failed with an unknown exception", hook, component.TypeName(),
                   component.Owner().Path());
    }
}

}  // namespace

bool Component::IsAlive() const {
    return _owner != nullptr && _owner->IsAlive() && !_destroyRan;
}

EngineServices& Component::Services() const {
    return _owner->OwnerScene().GetEngine().Services();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    const bool live = _enabled && _owner != nullptr && _owner->ActiveInHierarchy() && !_destroyRan;
    // Only a change of the combined state calls a hook: disabling a component whose object is
    // already inactive runs nothing.
    if (live == _live) {
        return;
    }
    _live = live;
    if (live) {
        Guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::RunCreate() {
    if (_created) {
        return;
    }
    _created = true;
    Guarded(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RunStart() {
    if (_started) {
        return;
    }
    _started = true;
    Guarded(*this, "OnStart", [this] { OnStart(); });
}

void Component::RunDestroy() {
    if (_destroyRan) {
        return;
    }
    // Engine::DestroyNow clears the object's active flag without a Refresh, so a live component
    // still owes its OnDisable here.
    if (_live) {
        _live = false;
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
    _destroyRan = true;
    // A component that never had OnCreate gets no OnDestroy, but its disposables still end.
    if (_created) {
        Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
    }
    _disposables.Dispose();
}

void Component::CancelDestroyToken() {
    _destroyed.Cancel();
}

}  // namespace vt::engine
