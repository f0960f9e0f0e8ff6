#pragma once
// Boots the scenario engine when the Scenario scene starts: the game's command
// hook is registered first (the book resolves every command row when it is
// built), the engine's update and end of frame join the frame loop, and then
// the parameter sheet and the chapters are loaded through the scene's assets,
// chapters joining the book in the order of `chapterKeyList` whatever order
// their downloads end in.
//
// A boot that cannot load every text after its retries ends with BootFailed()
// (the keys are logged); RetryBootAsync() asks again for only what is missing,
// which is what the boot screen's retry does. Nothing waits for ever on a
// chapter that never comes.
//
// A component of the Scenario scene, which is never unloaded: the engine
// lives for the whole run.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Engine.hpp"
#include "tasks/Task.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt {

class ScenarioAssetFileManager;
class ScenarioCustomCommandController;

class ScenarioEngineStarter final : public engine::Component {
public:
    void Construct(std::shared_ptr<scenario::ScenarioEngine> engine,
                   std::shared_ptr<ScenarioCustomCommandController> commands,
                   std::shared_ptr<ScenarioAssetFileManager> assets);

    scenario::ScenarioEngine& Engine() const { return *_engine; }
    const std::vector<std::string>& ChapterKeyList() const { return _chapterKeyList; }
    bool IsBooted() const;
    bool BootFailed() const { return _failed; }
    // Loads what the last boot missed; completes when the engine is booted or
    // fails again (BootFailed()). Nothing while a boot runs or once booted.
    tasks::Task<> RetryBootAsync();

    static void Describe(engine::ComponentType<ScenarioEngineStarter>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    tasks::Task<> LoadEngineAsync();

    std::shared_ptr<scenario::ScenarioEngine> _engine;
    std::shared_ptr<ScenarioCustomCommandController> _commands;
    std::shared_ptr<ScenarioAssetFileManager> _assets;
    std::string _sheetKey = "scenario/params";
    std::vector<std::string> _chapterKeyList;
    engine::Engine::SlotId _update = 0;
    engine::Engine::SlotId _frameEnd = 0;
    tasks::Task<> _boot;
    bool _failed = false;
    bool _booting = false;
};

}  // namespace vt
