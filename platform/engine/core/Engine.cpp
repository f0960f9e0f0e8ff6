/*
 * Runs each frame as one fixed list of phases and takes destroyed objects apart at a single point
 * in it. Systems join through slots, draw passes and destroy listeners; these share one id
 * counter, so RemoveFromSlot can search all the lists for an id. Updates work on a flat list of
 * raw component pointers collected from the live scenes. Destroyed objects are queued with shared
 * ownership and leave the hierarchy in the destroy step, so an object destroyed by an Update stays
 * in memory for the rest of that pass.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <exception>

#include "di/Context.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/nav/NavSystem.hpp"
#include "engine/physics/TriggerSystem.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/render/IRenderer.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "log/Log.hpp"

namespace vt::engine {
namespace {

template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::Error("{} failed: {}", what, error.what());
    } catch (...) {
        log::Error("{} failed with an unknown exception", what);
    }
}

// Walks depth first, an object's own components before its children's, which gives the hierarchy
// order of updates. An inactive object ends the walk for its whole subtree.
void CollectObject(const GameObject& object, std::vector<Component*>& out) {
    // A destroyed object gets no more updates, even before the destroy step.
    if (!object.ActiveInHierarchy() || !object.IsAlive()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) {
            out.push_back(component.get());
        }
    }
    for (const auto& child : object.Children()) {
        CollectObject(*child, out);
    }
}

}  // namespace

tasks::FrameScheduler& EngineServices::Scheduler() const { return _engine.Scheduler(); }
AssetStore& EngineServices::Assets() const { return _engine.Assets(); }
TweenRunner& EngineServices::Tweens() const { return _engine.Tweens(); }
TriggerSystem& EngineServices::Triggers() const { return _engine.Triggers(); }
NavSystem& EngineServices::Navigation() const { return _engine.Navigation(); }
SceneManager& EngineServices::Scenes() const { return _engine.Scenes(); }

Engine::Engine(tasks::FrameScheduler& scheduler, IAssetSource& source, ComponentRegistry& registry)
    : _scheduler(scheduler),
      _registry(registry),
      _assets(std::make_unique<AssetStore>(source)),
      _scenes(std::make_unique<SceneManager>(*this)),
      _builder(std::make_unique<SceneBuilder>(*this)),
      _tweens(std::make_unique<TweenRunner>(scheduler)),
      _triggers(std::make_unique<TriggerSystem>()),
      _navigation(std::make_unique<NavSystem>()),
      _drawList(std::make_unique<DrawList>()),
      _capture(std::make_unique<ScreenCapture>(*this)) {
    // Added before outside code can reach the slots, so the engine's own steps run ahead of later
    // ones in the same slot.
    AddToSlot(FrameSlot::Triggers, [this] { _triggers->Step(); });
    AddToSlot(FrameSlot::Navigation, [this] { _navigation->Step(_scheduler.DeltaTime()); });
    AddToSlot(FrameSlot::Tweens, [this] { _tweens->Step(); });
    OnObjectDestroyed([this](GameObject& object) { _tweens->KillLinkedTo(object); });
}

Engine::~Engine() {
    // Every scene goes as in an unload, newest first, so flows waiting on their
    // components end through their destroy tokens before anything is freed.
    const auto scenes = _scenes->Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (di::Context* context = (*scene)->GetContext()) {
            Guarded("Tearing down a scene context", [context] { context->Dispose(); });
        }
        for (const auto& root : std::vector<std::shared_ptr<GameObject>>((*scene)->Roots())) {
            root->Destroy();
        }
    }
    // The loop above only queued the roots; this step runs their OnDestroy hooks and cancels their
    // tokens.
    RunDestroyStep();
    _tweens->KillAll();
    // Left to member order, the scenes would go after the tweens, triggers and navigation.
    // Resetting them here frees them while those systems still exist.
    _scenes.reset();
}

void Engine::RunFrame(tasks::Duration delta) {
    _scheduler.BeginFrame(delta);
    RunPhases();
}

// A span of 40 ms with the default frame runs frames of 16, 16 and 8 ms. A zero or negative span
// runs none.
void Engine::Advance(tasks::Duration span, tasks::Duration frame) {
    // A frame of zero or less would never use up the span and the loop would not end.
    if (frame <= tasks::Duration::zero()) {
        frame = std::chrono::milliseconds(16);
    }
    while (span > tasks::Duration::zero()) {
        const tasks::Duration step = std::min(span, frame);
        RunFrame(step);
        span -= step;
    }
}

void Engine::RunPhases() {
    // Comes before the updates, so a scene that goes live here gets its OnStart and Update in the
    // same frame.
    Guarded("Scene operations", [this] { _scenes->AdvanceOperations(); });
    RunSlot(FrameSlot::Input);
    RunSlot(FrameSlot::Triggers);
    RunStartsAndUpdates();
    _scheduler.RunUpdate();
    RunSlot(FrameSlot::Navigation);
    RunSlot(FrameSlot::AfterUpdate);
    _scheduler.RunLateUpdate();
    RunSlot(FrameSlot::Tweens);
    RunSlot(FrameSlot::Animation);
    RunSlot(FrameSlot::Particles);
    RunSlot(FrameSlot::Cameras);
    RunLateUpdates();
    RunSlot(FrameSlot::Audio);
    // Sits after the last updates and before drawing, so what they destroyed is gone from the
    // picture. Objects destroyed later in the frame, during layout or drawing, wait for the next
    // frame's step.
    RunDestroyStep();
    Guarded("Finishing unloads", [this] { _scenes->FinishUnloads(); });
    RunSlot(FrameSlot::Layout);
    Render();
    _scheduler.RunEndOfFrame();
    RunSlot(FrameSlot::FrameEnd);
}

Engine::SlotId Engine::AddToSlot(FrameSlot slot, std::function<void()> step) {
    // Ids count up from 1, so 0 is never handed out.
    const SlotId id = _nextSlotId++;
    _slots[static_cast<int>(slot)].push_back({id, std::move(step)});
    return id;
}

void Engine::RemoveFromSlot(SlotId id) {
    for (auto& entries : _slots) {
        std::erase_if(entries, [id](const SlotEntry& entry) { return entry.id == id; });
    }
    std::erase_if(_destroyCalls, [id](const DestroyListener& entry) { return entry.id == id; });
    std::erase_if(_drawPasses, [id](const DrawPass& entry) { return entry.id == id; });
}

Engine::SlotId Engine::AddDrawPass(std::function<void(DrawList&)> pass) {
    const SlotId id = _nextSlotId++;
    _drawPasses.push_back({id, std::move(pass)});
    return id;
}

Engine::SlotId Engine::OnObjectDestroyed(std::function<void(GameObject&)> listener) {
    const SlotId id = _nextSlotId++;
    _destroyCalls.push_back({id, std::move(listener)});
    return id;
}

void Engine::RunSlot(FrameSlot slot) {
    // A copy: a step may add or remove steps.
    const std::vector<SlotEntry> entries = _slots[static_cast<int>(slot)];
    // A step added during the loop first runs next frame. One removed during the loop still runs
    // this time, so what it captures must stay valid until the slot is done.
    for (const SlotEntry& entry : entries) {
        Guarded("A frame step", entry.step);
    }
}

void Engine::CollectLive(std::vector<Component*>& out) const {
    out.clear();
    for (const auto& scene : _scenes->Scenes()) {
        if (!scene->IsLive()) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
            CollectObject(*root, out);
        }
    }
}

void Engine::RunStartsAndUpdates() {
    CollectLive(_liveScratch);
    // Starts get a pass of their own, so the first Update can count on OnStart having run across
    // the collected list. Components that become active during this pass are not in the list and
    // wait for the next frame.
    for (Component* component : _liveScratch) {
        if (!component->_started && component->IsActiveAndEnabled()) {
            component->RunStart();
        }
    }
    for (Component* component : _liveScratch) {
        // Asked again because an earlier hook in this frame may have disabled or deactivated the
        // component since it was collected.
        if (component->IsActiveAndEnabled()) {
            Guarded("Update", [component] { component->Update(); });
        }
    }
}

void Engine::RunLateUpdates() {
    CollectLive(_liveScratch);
    for (Component* component : _liveScratch) {
        // A component activated after this frame's starts were collected is live but not started;
        // its LateUpdate waits until OnStart has run.
        if (component->IsActiveAndEnabled() && component->_started) {
            Guarded("LateUpdate", [component] { component->LateUpdate(); });
        }
    }
}

void Engine::QueueDestroy(std::shared_ptr<GameObject> object) {
    _pendingDestroy.push_back(std::move(object));
}

void Engine::RunDestroyStep() {
    // OnDestroy may destroy more; those go in the same step.
    while (!_pendingDestroy.empty()) {
        // The batch owns its objects until the end of this pass, and objects destroyed by the
        // hooks land in the emptied queue for the next pass.
        std::vector<std::shared_ptr<GameObject>> batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (const auto& object : batch) {
            DestroyNow(*object);
        }
        // Detaching waits until the whole batch is torn down, so hooks and destroy listeners still
        // see the object under its parent or scene.
        for (const auto& object : batch) {
            if (object->_parent != nullptr) {
                std::erase(object->_parent->_children, object);
                object->_parent = nullptr;
            } else {
                object->_scene->RemoveRoot(*object);
            }
        }
    }
}

void Engine::DestroyNow(GameObject& object) {
    // Goes through a copy, since hooks may change the child list, and finishes each child's
    // subtree before the object's own components.
    for (const auto& child : std::vector<std::shared_ptr<GameObject>>(object._children)) {
        DestroyNow(*child);
    }
    const auto components = object._components;
    // Cleared before the hooks run, so a component enabled by one of them finds its object
    // inactive and gets no OnEnable.
    object._activeInHierarchy = false;
    for (const auto& component : components) {
        component->RunDestroy();
    }
    // A second loop, so code that reacts to a cancelled token finds all of the object's components
    // already past OnDestroy.
    for (const auto& component : components) {
        component->CancelDestroyToken();
    }
    const auto listeners = _destroyCalls;
    for (const auto& listener : listeners) {
        Guarded("A destroy listener", [&] { listener.call(object); });
    }
}

// Scene order counts before camera order: a tagged camera in the first scene wins even if one in
// the second scene was enabled earlier.
Camera2D* Engine::MainCamera() const {
    for (const auto& scene : _scenes->Scenes()) {
        for (Camera2D* camera : _cameras) {
            if (&camera->Owner().OwnerScene() == scene.get() && camera->Owner().Tag() == "MainCamera") {
                return camera;
            }
        }
    }
    return nullptr;
}

void Engine::AddCamera(Camera2D* camera) {
    // Adding a camera twice keeps its first place in the order.
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) {
        _cameras.push_back(camera);
    }
}

void Engine::RemoveCamera(Camera2D* camera) {
    std::erase(_cameras, camera);
}

void Engine::SetScreenSize(int width, int height) {
    // A size of 0 or less becomes 1, so a ratio of width to height never divides by zero.
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

void Engine::Render() {
    Guarded("Building the draw list", [this] { DrawListBuilder::Build(*this, *_drawList); });
    // A copy: a pass may add or remove passes.
    const std::vector<DrawPass> passes = _drawPasses;
    for (const DrawPass& entry : passes) {
        Guarded("A draw pass", [&] { entry.pass(*_drawList); });
    }
    // Without a renderer the list is still built and the passes still run, so LastDrawList also
    // works when nothing is shown.
    if (_renderer != nullptr) {
        Guarded("Drawing the frame", [this] { _renderer->Draw(*_drawList); });
    }
}

}  // namespace vt::engine
