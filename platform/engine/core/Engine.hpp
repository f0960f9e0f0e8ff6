#pragma once
// The engine: owns the scene manager and the systems, and runs a frame in a
// fixed order over the frame scheduler:
//
//   1. the scheduler begins the frame (RunFrame; the app begins a measured one)
//   2. scene operations advance (loads build their scene, unloads tear down)
//   3. input and UI callbacks                    (slot Input)
//   4. triggers step                              (slot Triggers)
//   5. pending OnStart, then Update, in hierarchy order, scene by scene
//   6. the scheduler's update phase (queues, polls, timers; flows resume)
//   7. navigation agents move; the scenario's update (Navigation, AfterUpdate)
//   8. the scheduler's late phase, tweens, animators, particles, cameras,
//      LateUpdate, the mixer (Tweens, Animation, Particles, Cameras, Audio)
//   9. the destroy step; layout; the draw list is built and drawn
//  10. the scheduler's end-of-frame phase (captures), then FrameEnd
//
// Tests step the engine, never the scheduler alone, which would run no tweens,
// triggers or rendering. A hook or system that throws is logged and the frame
// goes on.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineServices.hpp"
#include "engine/core/FrameSlot.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::engine {

class AssetStore;
class Camera2D;
class Component;
class ComponentRegistry;
class DrawList;
class GameObject;
class IAssetSource;
class IRenderer;
class NavSystem;
class Scene;
class SceneBuilder;
class SceneManager;
class ScreenCapture;
class TriggerSystem;
class TweenRunner;

class Engine {
public:
    using SlotId = std::uint64_t;

    Engine(tasks::FrameScheduler& scheduler, IAssetSource& source, ComponentRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One whole frame of the given length.
    void RunFrame(tasks::Duration delta);
    // The frame after the caller began it (RealFrameScheduler::BeginMeasuredFrame).
    void RunPhases();
    // Whole frames until `span` has passed, the last one shortened to land on it.
    void Advance(tasks::Duration span, tasks::Duration frame = std::chrono::milliseconds(16));

    tasks::FrameScheduler& Scheduler() const { return _scheduler; }
    EngineServices& Services() { return _services; }
    SceneManager& Scenes() { return *_scenes; }
    AssetStore& Assets() { return *_assets; }
    ComponentRegistry& Registry() { return _registry; }
    SceneBuilder& Builder() { return *_builder; }
    TweenRunner& Tweens() { return *_tweens; }
    TriggerSystem& Triggers() { return *_triggers; }
    NavSystem& Navigation() { return *_navigation; }
    ScreenCapture& Capture() { return *_capture; }

    // Registers a system's step for a slot of every frame.
    SlotId AddToSlot(FrameSlot slot, std::function<void()> step);
    void RemoveFromSlot(SlotId id);

    // Adds commands after the cameras' own each frame (the UI canvases draw
    // this way); passes run in the order they were added.
    SlotId AddDrawPass(std::function<void(DrawList&)> pass);

    // Modules built on the kernel (UI, audio) make themselves findable by their
    // type for components that reach them through Services(). Not owned; a
    // module removes itself (null) before it goes.
    template <class T>
    void SetModule(T* module) {
        if (module == nullptr) {
            _modules.erase(std::type_index(typeid(T)));
        } else {
            _modules[std::type_index(typeid(T))] = module;
        }
    }
    template <class T>
    T* Module() const {
        const auto found = _modules.find(std::type_index(typeid(T)));
        return found == _modules.end() ? nullptr : static_cast<T*>(found->second);
    }

    // The renderer that draws each frame's list (null: none). Not owned.
    void SetRenderer(IRenderer* renderer) { _renderer = renderer; }
    IRenderer* Renderer() const { return _renderer; }
    const DrawList& LastDrawList() const { return *_drawList; }
    // The first active, enabled camera tagged "MainCamera", or null.
    Camera2D* MainCamera() const;
    // Enabled cameras, in the order they were enabled (cameras keep this up).
    const std::vector<Camera2D*>& Cameras() const { return _cameras; }
    void AddCamera(Camera2D* camera);
    void RemoveCamera(Camera2D* camera);
    // Screen size in pixels (origin lower left).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    // Called by GameObject::Destroy: the object waits for the destroy step.
    void QueueDestroy(std::shared_ptr<GameObject> object);
    // Called by the destroy step for each destroyed object, children first.
    SlotId OnObjectDestroyed(std::function<void(GameObject&)> listener);

private:
    struct SlotEntry {
        SlotId id;
        std::function<void()> step;
    };
    struct DestroyListener {
        SlotId id;
        std::function<void(GameObject&)> call;
    };

    void RunSlot(FrameSlot slot);
    void CollectLive(std::vector<Component*>& out) const;
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void RunDestroyStep();
    void DestroyNow(GameObject& object);
    void Render();

    tasks::FrameScheduler& _scheduler;
    ComponentRegistry& _registry;
    EngineServices _services{*this};
    std::unique_ptr<AssetStore> _assets;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<SceneBuilder> _builder;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<TriggerSystem> _triggers;
    std::unique_ptr<NavSystem> _navigation;
    std::unique_ptr<DrawList> _drawList;
    std::unique_ptr<ScreenCapture> _capture;
    IRenderer* _renderer = nullptr;
    std::vector<SlotEntry> _slots[FrameSlotCount];
    std::vector<DestroyListener> _destroyCalls;
    struct DrawPass {
        SlotId id;
        std::function<void(DrawList&)> pass;
    };
    std::vector<DrawPass> _drawPasses;
    std::unordered_map<std::type_index, void*> _modules;
    SlotId _nextSlotId = 1;
    std::vector<std::shared_ptr<GameObject>> _pendingDestroy;
    std::vector<Component*> _liveScratch;
    std::vector<Camera2D*> _cameras;
    int _screenWidth = 1334;
    int _screenHeight = 750;
};

}  // namespace vt::engine
