/*
 * Runs the engine and its UI without a device, one frame at a time, under the test's control. The
 * constructor wires registry, engine, UI, renderer and project context; loading and unloading then
 * step frames until the scene operation ends, and taps and text go in through the UI system.
 */
#include "support/engine/EngineHarness.hpp"

#include "support/engine/SceneTaps.hpp"

#include "engine/core/EngineComponents.hpp"
#include "engine/core/Scene.hpp"
#include "ui/UiComponents.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt::test {

EngineHarness::EngineHarness() {
    // Both component sets are registered before the engine that takes the registry is built, and
    // the UI comes last because it needs the engine.
    engine::RegisterEngineComponents(_registry);
    ui::RegisterUiComponents(_registry);
    _engine = std::make_unique<engine::Engine>(_scheduler, _files, _registry);
    _ui = std::make_unique<ui::UiSystem>(*_engine, _fonts);
    _engine->SetRenderer(&_renderer);
    _engine->Scenes().SetProjectContext(&_project);
}

EngineHarness::~EngineHarness() {
    // Scenes resolve from the project context: they go first.
    _ui.reset();
    _engine.reset();
}

std::shared_ptr<engine::Scene> EngineHarness::Load(const std::string& name, engine::SceneLoadOptions options,
                                                   int maxFrames) {
    const auto operation = _engine->Scenes().LoadAdditive(name, std::move(options));
    // An operation that is already done costs no frame. With maxFrames 3, one that finishes during
    // the third step still counts, since IsDone is asked again after the loop.
    for (int frame = 0; frame < maxFrames && !operation->IsDone(); ++frame) {
        Step();
    }
    // Running out of frames and a failed load both give null, so callers cannot tell them apart by
    // the result.
    if (!operation->IsDone() || operation->Error()) {
        return nullptr;
    }
    return operation->GetScene();
}

bool EngineHarness::Unload(const std::shared_ptr<engine::Scene>& scene, int maxFrames) {
    const auto operation = _engine->Scenes().Unload(scene);
    for (int frame = 0; frame < maxFrames && !operation->IsDone(); ++frame) {
        Step();
    }
    return operation->IsDone() && !operation->Error();
}

void EngineHarness::Step(int frames, tasks::Duration frame) {
    for (int i = 0; i < frames; ++i) {
        _engine->RunFrame(frame);
    }
}

void EngineHarness::Advance(std::int64_t milliseconds, tasks::Duration frame) {
    _engine->Advance(std::chrono::milliseconds(milliseconds), frame);
}

}  // namespace vt::test

namespace vt::test {

void EngineHarness::TapAt(engine::Vector2 point, int pointerId) {
    // The qualifier is needed: inside the class, a plain TapAt would name this method and hide the
    // free function.
    test::TapAt(*_ui, point, pointerId);
}

::testing::AssertionResult EngineHarness::Tap(const std::string& path, int pointerId) {
    return TapObject(*_ui, path, pointerId);
}

void EngineHarness::Type(const std::string& utf8) {
    _ui->Events().TextInput(utf8);
}

engine::GameObject* EngineHarness::Find(const std::string& path) const {
    return FindObject(*_engine, path);
}

}  // namespace vt::test
