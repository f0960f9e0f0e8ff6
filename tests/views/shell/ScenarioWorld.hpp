#pragma once
// The project-wide context and the Scenario scene as the game builds them,
// headless: the engine harness with the views' components and the shell's
// installers, the project context installed by GeneralInstaller, a Common
// scene whose fixture installer binds what the real Common scene will (the
// shared entities and recording fakes of its repositories, controllers and
// presenters, and quiet stand-ins for the views other scenes will hold), and
// the game's own Scenario scene file over chapters served by the content
// system from an in-memory bundle.
//
//   ScenarioWorld world({{"stage", StageChapter}});
//   ASSERT_TRUE(world.Boot());
//   world.Events().PlayAsync(EventKey::E_TSURUMONO);

#include <map>
#include <memory>
#include <string>

#include "ContentWorld.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "content/BundleCache.hpp"
#include "content/ContentSystem.hpp"
#include "di/Context.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "usecases/ports/presenters/IEventPresenter.hpp"

namespace vt {
class ScenarioEngineStarter;
class ScenarioStageView;
}

namespace vt::testing {

// The real scene file of the Scenario scene, from the game's content.
std::string ReadContentFile(const std::string& relative);

class ScenarioWorld {
public:
    // The parameter sheet and the chapters by key, served under "scenario/".
    explicit ScenarioWorld(std::map<std::string, std::string> chapters, std::string sheet = DefaultSheet());
    ~ScenarioWorld();
    ScenarioWorld(const ScenarioWorld&) = delete;
    ScenarioWorld& operator=(const ScenarioWorld&) = delete;

    static std::string DefaultSheet();

    // Builds the project context, loads Common and Scenario and steps until
    // the scenario engine has booted (or failed); false when a load failed.
    bool Boot(int maxFrames = 300);

    di::Context& ScenarioContext();
    scenario::ScenarioEngine& Engine();
    ScenarioEngineStarter& Starter();
    ScenarioStageView& Stage();
    IEventPresenter& Events();
    // The text on screen of a Text widget at a path below the stage.
    std::string TextAt(const std::string& path);
    bool ShownAt(const std::string& path);

    // What the contexts refer to outlives the harness, whose scenes and
    // project context go last.
    storage::TemporaryDataDirectory data;
    std::shared_ptr<fakes::FakeLocalClock> localClock = std::make_shared<fakes::FakeLocalClock>();
    content::testing::ContentSet contentSet;
    content::testing::FakeBundleProvider provider{contentSet};
    std::unique_ptr<content::BundleCache> cache;
    test::EngineHarness harness;
    std::shared_ptr<content::ContentSystem> content;
    std::shared_ptr<engine::Scene> common;
    std::shared_ptr<engine::Scene> scenario;

private:
    audio::NullAudio _audio;
    std::unique_ptr<audio::AudioSystem> _audioSystem;
    std::shared_ptr<ads::LocalAdsSdk> _ads;
};

}  // namespace vt::testing
