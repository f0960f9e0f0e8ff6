#pragma once
// A headless engine for tests: a manual scheduler, the recording renderer,
// in-memory files (scenes and data from strings), the engine's and the UI's
// components registered, the UI module with fixed-advance fonts, and a project
// context every scene resolves from. Tests step the engine, never the scheduler
// alone. Taps and typing go through the UI's event system as a finger would.
//
//   EngineHarness harness;
//   harness.AddFile("scenes/Daily.scene.json", R"({"scene": "Daily", "objects": []})");
//   auto daily = harness.Load("Daily");
//   harness.Step(3);

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "di/Context.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RecordingRenderer.hpp"
#include "engine/math/Math.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiSystem.hpp"
#include "ui/text/NullFonts.hpp"

#include <gtest/gtest.h>

namespace vt::engine {
class GameObject;
class Scene;
}

namespace vt::test {

class EngineHarness {
public:
    EngineHarness();
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // A file at its path ("scenes/Daily.scene.json", "nav/Deck.nav.json",
    // "sprites/rooms/deck.png").
    void AddFile(std::string path, std::string text) { _files.Add(std::move(path), std::move(text)); }
    // A scene file for `name` from the JSON of its body.
    void AddScene(const std::string& name, std::string json) {
        AddFile("scenes/" + name + ".scene.json", std::move(json));
    }
    // Loads additively and steps until the load is done (at most `maxFrames`);
    // null when it failed or did not finish.
    std::shared_ptr<engine::Scene> Load(const std::string& name, engine::SceneLoadOptions options = {},
                                        int maxFrames = 10);
    // Unloads and steps until done; false when it failed.
    bool Unload(const std::shared_ptr<engine::Scene>& scene, int maxFrames = 10);

    void Step(int frames = 1, tasks::Duration frame = tasks::ManualFrameScheduler::DefaultFrame);
    void Advance(std::int64_t milliseconds, tasks::Duration frame = tasks::ManualFrameScheduler::DefaultFrame);
    const engine::DrawList& LastFrame() const { return _renderer.LastFrame(); }

    // A press and release at a screen point (origin lower left), dispatched at once.
    void TapAt(engine::Vector2 point, int pointerId = 0);
    // Taps the middle of the object at `path` ("Daily/Hud/Menu"); fails when the
    // object is missing, not laid out, or another object is hit first there.
    ::testing::AssertionResult Tap(const std::string& path, int pointerId = 0);
    // Text typed into the selected field, as committed by the keyboard or IME.
    void Type(const std::string& utf8);
    // The live object at a path ("Scene/Root/Child"), or null.
    engine::GameObject* Find(const std::string& path) const;

    engine::Engine& Engine() { return *_engine; }
    engine::ComponentRegistry& Registry() { return _registry; }
    tasks::ManualFrameScheduler& Scheduler() { return _scheduler; }
    di::Context& Project() { return _project; }
    engine::MemorySource& Files() { return _files; }
    ui::UiSystem& Ui() { return *_ui; }
    ui::NullFonts& Fonts() { return _fonts; }

private:
    tasks::ManualFrameScheduler _scheduler;
    engine::MemorySource _files;
    engine::ComponentRegistry _registry;
    engine::RecordingRenderer _renderer;
    di::Context _project{"Project"};
    ui::NullFonts _fonts;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<ui::UiSystem> _ui;
};

}  // namespace vt::test
