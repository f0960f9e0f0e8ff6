#pragma once
// The engine systems a component reaches through Component::Services(): the
// frame scheduler, tweens, assets, triggers, navigation and the engine itself.
// Game collaborators never come this way; they are injected.

namespace vt::tasks {
class FrameScheduler;
}

namespace vt::engine {

class Engine;
class AssetStore;
class TweenRunner;
class TriggerSystem;
class NavSystem;
class SceneManager;

class EngineServices {
public:
    explicit EngineServices(Engine& engine) : _engine(engine) {}
    Engine& GetEngine() const { return _engine; }
    tasks::FrameScheduler& Scheduler() const;
    AssetStore& Assets() const;
    TweenRunner& Tweens() const;
    TriggerSystem& Triggers() const;
    NavSystem& Navigation() const;
    SceneManager& Scenes() const;

private:
    Engine& _engine;
};

}  // namespace vt::engine
