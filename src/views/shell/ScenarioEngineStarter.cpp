/*
 * Ties the scenario engine to the scene's life. Injection fills the three parts, the start hooks
 * the engine into two frame slots and begins the boot, and destruction takes the slots back. The
 * first boot and a retry share one loading coroutine, which reports through two flags rather than
 * by throwing.
 */
#include "views/shell/ScenarioEngineStarter.hpp"

#include <exception>

#include "adapters/commands/ScenarioCustomCommandController.hpp"
#include "engine/core/EngineServices.hpp"
#include "log/Log.hpp"
#include "scenario/IScenarioAssets.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "views/shell/ScenarioAssetFileManager.hpp"

namespace vt {

void ScenarioEngineStarter::Construct(std::shared_ptr<scenario::ScenarioEngine> engine,
                                      std::shared_ptr<ScenarioCustomCommandController> commands,
                                      std::shared_ptr<ScenarioAssetFileManager> assets) {
    _engine = std::move(engine);
    _commands = std::move(commands);
    _assets = std::move(assets);
}

bool ScenarioEngineStarter::IsBooted() const {
    return _engine != nullptr && _engine->IsBooted();
}

void ScenarioEngineStarter::OnStart() {
    // Leaving here keeps both slot ids at 0, so OnDestroy has nothing to remove.
    if (_engine == nullptr || _commands == nullptr || _assets == nullptr) {
        log::Error("ScenarioEngineStarter: the engine, its command hook or its assets were not injected");
        return;
    }
    // The game's commands must be known before the book is built.
    _commands->OnBootEngine(*_engine);
    engine::Engine& frame = Services().GetEngine();
    // The callbacks share the engine itself instead of capturing this component, so the engine
    // lives as long as a slot can call it.
    std::shared_ptr<scenario::ScenarioEngine> scenario = _engine;
    _update = frame.AddToSlot(engine::FrameSlot::AfterUpdate, [scenario] { scenario->Update(); });
    _frameEnd = frame.AddToSlot(engine::FrameSlot::FrameEnd, [scenario] { scenario->EndFrame(); });
    // The task is kept in a member because nobody awaits the first boot.
    _boot = LoadEngineAsync();
}

void ScenarioEngineStarter::OnDestroy() {
    engine::Engine& frame = Services().GetEngine();
    // Both slots are joined together in OnStart, so one id tells for the two.
    if (_update != 0) {
        frame.RemoveFromSlot(_update);
        frame.RemoveFromSlot(_frameEnd);
        _update = _frameEnd = 0;
    }
}

tasks::Task<> ScenarioEngineStarter::RetryBootAsync() {
    auto self = Self<ScenarioEngineStarter>();
    // Keeps two boots from running side by side on the same engine.
    if (_booting || IsBooted() || _engine == nullptr) {
        co_return;
    }
    tasks::Task<> again = LoadEngineAsync();
    co_await again;
}

tasks::Task<> ScenarioEngineStarter::LoadEngineAsync() {
    auto self = Self<ScenarioEngineStarter>();
    // Cleared before each attempt, so BootFailed() speaks of the latest one.
    _failed = false;
    _booting = true;
    scenario::BookSource source{_assets->RootAddress(), _sheetKey, _chapterKeyList};
    try {
        tasks::Task<> boot = _engine->BootAsync(std::move(source));
        co_await boot;
    } catch (const std::exception& error) {
        // The exception ends here: whoever awaits a retry sees it complete normally and has to ask
        // BootFailed().
        _failed = true;
        log::Error("The scenario could not be loaded: {}", error.what());
    }
    // Reached after success and after a caught failure, which opens the way for RetryBootAsync()
    // again.
    _booting = false;
}

void ScenarioEngineStarter::Describe(engine::ComponentType<ScenarioEngineStarter>& type) {
    type.Field("sheetKey", &ScenarioEngineStarter::_sheetKey)
        .Field("chapterKeyList", &ScenarioEngineStarter::_chapterKeyList)
        .Inject<&ScenarioEngineStarter::Construct>();
}

}  // namespace vt
