#include "support/engine/EngineHarness.hpp"

#include <sstream>

#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "ui/UiComponents.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt::test {

EngineHarness::EngineHarness() {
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
    for (int frame = 0; frame < maxFrames && !operation->IsDone(); ++frame) {
        Step();
    }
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
    _ui->Events().PointerDown(pointerId, point);
    _ui->Events().PointerUp(pointerId, point);
}

::testing::AssertionResult EngineHarness::Tap(const std::string& path, int pointerId) {
    engine::GameObject* target = Find(path);
    if (target == nullptr) {
        return ::testing::AssertionFailure() << "no live object at '" << path << "'";
    }
    const engine::RectF rect = target->GetTransform().Rect().screenRect;
    if (rect.width <= 0 || rect.height <= 0) {
        return ::testing::AssertionFailure() << "'" << path << "' has no laid-out rectangle";
    }
    const engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const std::vector<ui::RaycastHit> hits = _ui->Events().RaycastAll(middle);
    engine::GameObject* front = hits.empty() ? nullptr : hits.front().Object();
    bool inside = false;
    for (engine::GameObject* up = front; up != nullptr; up = up->Parent()) {
        inside = inside || up == target;
    }
    if (!inside) {
        return ::testing::AssertionFailure()
               << "tapping '" << path << "' hits " << (front != nullptr ? "'" + front->Path() + "'" : "nothing")
               << " first";
    }
    TapAt(middle, pointerId);
    return ::testing::AssertionSuccess();
}

void EngineHarness::Type(const std::string& utf8) {
    _ui->Events().TextInput(utf8);
}

engine::GameObject* EngineHarness::Find(const std::string& path) const {
    std::vector<std::string> names;
    std::stringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');) {
        names.push_back(name);
    }
    if (names.size() < 2) {
        return nullptr;
    }
    for (const auto& scene : _engine->Scenes().Scenes()) {
        if (scene->Name() != names[0]) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
            if (root->Name() != names[1]) {
                continue;
            }
            engine::GameObject* object = root.get();
            for (std::size_t i = 2; object != nullptr && i < names.size(); ++i) {
                object = object->FindChild(names[i]);
            }
            if (object != nullptr && object->IsAlive()) {
                return object;
            }
        }
    }
    return nullptr;
}

}  // namespace vt::test
