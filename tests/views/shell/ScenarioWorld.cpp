/*
 * Builds a headless game around the Scenario scene and gives tests short ways to drive and read
 * it. The constructor prepares what loading needs: an in-memory bundle of chapters, the component
 * and installer tables, and the scene files. Boot then binds the project context, loads Common
 * before Scenario and steps frames until the scenario engine has booted, has failed or the frame
 * limit is reached. The accessors look things up in the loaded scene or its context on each call,
 * so they need a Boot that got as far as loading Scenario.
 */
#include "ScenarioWorld.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "adapters/presenters/ads/RewardAdsPresenter.hpp"
#include "audio/AudioComponents.hpp"
#include "di/Installer.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/controllers/FakeAudioController.hpp"
#include "support/controllers/FakeLoadController.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeEndingPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeLoadingPresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeSaveSlotPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeTitlePresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEndingInfoRepository.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakeLoadRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "support/views/FakeScenarioSceneViews.hpp"
#include "ui/widgets/Text.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "views/scenario/ScenarioStageView.hpp"
#include "views/shell/EngineSceneManager.hpp"
#include "views/shell/GeneralInstaller.hpp"
#include "views/shell/ScenarioEngineStarter.hpp"
#include "views/shell/ViewComponents.hpp"

namespace vt::testing {

namespace {

// What the Common scene's installer will bind for the Scenario scene: the
// shared entities, and fakes of its repositories, controllers and presenters;
// and the views other scenes will place.
class FixtureCommonInstaller final : public di::IInstaller {
public:
    // The entities are bound as ready instances, while the ports get factories, so that a fake can
    // be set up inside its lambda before anyone receives it.
    void InstallBindings(di::Context& context) override {
        context.BindInstance(std::make_shared<AudioEntity>());
        context.BindInstance(std::make_shared<EventEntity>());
        context.BindInstance(std::make_shared<SaveDataEntity>());
        context.BindInstance(std::make_shared<SystemDataEntity>());
        context.BindFactory<IAudioController>([](di::Context&) { return std::make_shared<fakes::FakeAudioController>(); });
        context.BindFactory<ILoadController>([](di::Context&) { return std::make_shared<fakes::FakeLoadController>(); });
        context.BindFactory<ICharacterInfoPresenter>(
            [](di::Context&) { return std::make_shared<fakes::FakeCharacterInfoPresenter>(); });
        context.BindFactory<IEndingPresenter>([](di::Context&) { return std::make_shared<fakes::FakeEndingPresenter>(); });
        context.BindFactory<IEventListInterstitialAdsPresenter>(
            [](di::Context&) { return std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>(); });
        context.BindFactory<ISleepInterstitialAdsPresenter>(
            [](di::Context&) { return std::make_shared<fakes::FakeSleepInterstitialAdsPresenter>(); });
        context.BindFactory<ILoadPresenter>([](di::Context&) { return std::make_shared<fakes::FakeLoadPresenter>(); });
        context.BindFactory<ILoadingPresenter>([](di::Context&) { return std::make_shared<fakes::FakeLoadingPresenter>(); });
        context.BindFactory<ISavePresenter>([](di::Context&) { return std::make_shared<fakes::FakeSavePresenter>(); });
        context.BindFactory<ISaveSlotPresenter>([](di::Context&) { return std::make_shared<fakes::FakeSaveSlotPresenter>(); });
        context.BindFactory<ISceneTransitionPresenter>([](di::Context&) {
            auto fades = std::make_shared<fakes::FakeSceneTransitionPresenter>();
            // Set before the fake is handed out, so that a flow that waits for a fade goes
            // straight on instead of hanging on a transition nobody completes.
            fades->TransitionAsyncCalls.CompleteAtOnce();
            return fades;
        });
        context.BindFactory<ITitlePresenter>([](di::Context&) { return std::make_shared<fakes::FakeTitlePresenter>(); });
        context.BindFactory<ICharacterInfoRepository>(
            [](di::Context&) { return std::make_shared<fakes::FakeCharacterInfoRepository>(); });
        context.BindFactory<IEndingInfoRepository>(
            [](di::Context&) { return std::make_shared<fakes::FakeEndingInfoRepository>(); });
        context.BindFactory<IEventConditionRepository>(
            [](di::Context&) { return std::make_shared<fakes::FakeEventConditionRepository>(); });
        context.BindFactory<IEventContentRepository>(
            [](di::Context&) { return std::make_shared<fakes::FakeEventContentRepository>(); });
        context.BindFactory<ILoadRepository>([](di::Context&) { return std::make_shared<fakes::FakeLoadRepository>(); });
        // Stored records and the slot fetch answer at once: a flow left
        // waiting on a fake would keep the whole world alive after the test.
        context.BindFactory<ISaveRepository>([](di::Context&) {
            auto save = std::make_shared<fakes::FakeSaveRepository>();
            save->LocalSaveDataAsyncCalls.CompleteAtOnce();
            save->CloudSaveDataAsyncCalls.CompleteAtOnce();
            save->SaveSystemDataAsyncCalls.CompleteAtOnce();
            return save;
        });
        context.BindFactory<IUserDataRepository>([](di::Context&) {
            auto user = std::make_shared<fakes::FakeUserDataRepository>();
            user->FetchDataAsyncCalls.CompleteAtOnce();
            return user;
        });
        context.BindFactory<ICloudScenarioDataStore>(
            [](di::Context&) { return std::make_shared<fakes::UnreachableCloudScenarioDataStore>(); });
        context.BindFactory<ILocalScenarioDataStore>(
            [](di::Context&) { return std::make_shared<fakes::MemoryLocalScenarioDataStore>(); });
        context.BindFactory<IAudioSliderView>([](di::Context&) { return std::make_shared<fakes::QuietAudioSliderView>(); });
        context.BindFactory<IBgmPlayer>([](di::Context&) { return std::make_shared<fakes::QuietBgmPlayer>(); });
        context.BindFactory<IAutoSaveRewardAdView>(
            [](di::Context&) { return std::make_shared<fakes::QuietAutoSaveRewardAdView>(); });
        context.BindFactory<IEventCondRewardAdView>(
            [](di::Context&) { return std::make_shared<fakes::QuietEventCondRewardAdView>(); });
        context.BindFactory<IWeatherChangeRewardAdView>(
            [](di::Context&) { return std::make_shared<fakes::QuietWeatherChangeRewardAdView>(); });
        context.BindFactory<ICharacterDetailedView>(
            [](di::Context&) { return std::make_shared<fakes::QuietCharacterDetailedView>(); });
    }
};

// Port has to be named by the caller, since it cannot be deduced, while StandIn follows from the
// argument. The pointer is converted to the port when it is bound.
template <typename Port, typename StandIn>
void BindUnlessPlaced(di::Context& context, std::shared_ptr<StandIn> standIn) {
    if (context.TryResolve<Port>() == nullptr) {
        context.BindInstance<Port>(std::move(standIn));
    }
}

}  // namespace

// Reads a whole file below the content directory, which is fixed at compile time by
// VT_CONTENT_DIR. A file that cannot be opened gives an empty string and no error here; for the
// scene file, the JSON parser then throws on the empty text.
std::string ReadContentFile(const std::string& relative) {
    // Binary mode keeps the bytes as they are on disk, without line-end translation on platforms
    // that do it.
    std::ifstream file(std::string(VT_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One parameter a row: name, type and default value, below a header row. The tests rely on the
// player_name default, which turns {player_name} in a chapter into おふく, so changing it here
// changes the messages they expect.
std::string ScenarioWorld::DefaultSheet() {
    return "Name\tType\tDefault\n"
           "hp\tint\t100\n"
           "weather\tstring\tSunny\n"
           "weather_changeable\tbool\ttrue\n"
           "player_name\tstring\tおふく\n";
}

// _audio can take the scheduler in its initialiser because harness is declared before it and is
// therefore already built. The map comes in by value, so the chapter texts can be moved out of it.
ScenarioWorld::ScenarioWorld(std::map<std::string, std::string> chapters, std::string sheet)
    : _audio(harness.Scheduler()) {
    // The sheet is added whatever the chapters are, so a world with no chapters still serves its
    // parameters and lacks the chapters alone.
    std::map<std::string, std::string> entries{{"scenario/params.tsv", std::move(sheet)}};
    nlohmann::json keys = nlohmann::json::array();
    // For the key "stage" the text goes to scenario/stage.tsv, while the key list gets plain
    // "stage", without folder or extension. The key is copied, since map keys are const; the text
    // is moved.
    for (auto& [key, text] : chapters) {
        entries["scenario/" + key + ".tsv"] = std::move(text);
        keys.push_back(key);
    }
    // The parameter sheet travels in the same bundle and under the same asset kind as the
    // chapters.
    contentSet.Add("scenario", entries, content::AssetKind::Chapter);
    // The cache writes below the temporary data directory, so worlds do not share cached bundles.
    // The content system is given the cache by dereference, and the cache is declared before the
    // harness so that it outlives the project context, which shares the content system.
    cache = std::make_unique<content::BundleCache>(data.Path() / "content");
    content = std::make_shared<content::ContentSystem>(harness.Scheduler(), provider, *cache);

    // Components are registered before any scene is loaded, because the scene files refer to them
    // by type name.
    RegisterViewComponents(harness.Registry());
    audio::RegisterAudioComponents(harness.Registry());
    _audioSystem = std::make_unique<audio::AudioSystem>(harness.Engine(), _audio, false);
    engine::InstallerTable installers = ShellInstallers(harness.Engine().Scenes(), harness.Scheduler());
    // The key has to equal the "installer" value of the Common scene added below. The entry goes
    // in before SetInstallers, which takes the table away by move.
    installers["FixtureCommonInstaller"] = [] { return std::make_unique<FixtureCommonInstaller>(); };
    harness.Engine().Scenes().SetInstallers(std::move(installers));
    harness.AddScene("Common", R"({"scene": "Common", "installer": "FixtureCommonInstaller", "objects": []})");
    // The game's scene file; given chapters of its own, the world boots from
    // those instead of the game's.
    nlohmann::json scene = nlohmann::json::parse(ReadContentFile("scenes/Scenario.scene.json"));
    // With an empty chapter map no keys were collected and the scene's own list stays in place.
    // The boot failure test depends on this.
    if (!keys.empty()) {
        for (auto& object : scene["objects"]) {
            for (auto& component : object["components"]) {
                if (component["type"] == "ScenarioEngineStarter") {
                    // The list is changed in the scene's JSON before loading, so the starter gets
                    // it as an ordinary field and needs no hook for tests.
                    component["fields"]["chapterKeyList"] = keys;
                }
            }
        }
    }
    harness.AddScene("Scenario", scene.dump());
    harness.AddFile("fx/Scenario.profile.json", ReadContentFile("fx/Scenario.profile.json"));
    _ads = std::make_shared<ads::LocalAdsSdk>(harness.Scheduler());
}

// Members go in reverse order of declaration: the audio system before the harness whose engine it
// was given, the scene handles before the harness as well, and the data directory last of all.
ScenarioWorld::~ScenarioWorld() = default;

// Meant to be called once for a world, since it binds into and builds the harness's single project
// context. The result is true only for a finished boot; a failed load, a failed boot and running
// out of frames all give false.
bool ScenarioWorld::Boot(int maxFrames) {
    di::Context& project = harness.Project();
    auto scenes = std::make_shared<EngineSceneManager>(harness.Engine().Scenes());
    // One object answers both ports, so a scene change asked for through one is seen through the
    // other.
    project.BindInstance<ISceneManager, ILoadedScenes>(scenes);
    // The aliasing constructor with an empty owner gives a shared pointer that points at the
    // member but never deletes it. That works because data is the first member declared and so
    // outlives the contexts that hold this pointer.
    project.BindInstance<storage::IDataDirectory>(std::shared_ptr<storage::IDataDirectory>(
        std::shared_ptr<void>(), &data));
    project.BindInstance<ILocalClock>(localClock);
    project.BindInstance<IRandomSource>(std::make_shared<fakes::FakeRandomSource>());
    project.BindInstance(std::make_shared<LocalizeManager>(nullptr));
    project.BindInstance<ads::IAdsSdk>(_ads);
    project.BindInstance(std::make_shared<RewardAdUnitIds>(RewardAdUnitIds{"auto", "event", "weather"}));
    project.BindInstance(content);
    GeneralInstaller general(harness.Engine().Scenes(), harness.Scheduler(), InitialPositionData{});
    project.Install(general);
    // Build comes after the last project binding and before the first scene load, since the
    // scenes' contexts take the shared services from the project.
    project.Build();

    // Common goes first because Scenario takes its entities, fakes and quiet views from it.
    common = harness.Load("Common");
    if (common == nullptr) {
        return false;
    }
    // The controllers' devices, where the scene file places none yet.
    engine::SceneLoadOptions options;
    // Has to be set before the load it is passed to. The lambda captures nothing and works only on
    // the context it is given.
    options.extraBindings = [](di::Context& c) {
        BindUnlessPlaced<IAutoSaveDevice>(c, std::make_shared<fakes::QuietAutoSaveDevice>());
        BindUnlessPlaced<ISaveConfirmDialogDevice>(c, std::make_shared<fakes::QuietSaveConfirmDialogDevice>());
        BindUnlessPlaced<ICaptureScreenDevice>(c, std::make_shared<fakes::InstantCaptureScreenDevice>());
        BindUnlessPlaced<IStartButton>(c, std::make_shared<fakes::QuietStartButton>());
    };
    scenario = harness.Load("Scenario", options);
    // After this return scenario is null, so the accessors that go through it must not be called.
    if (scenario == nullptr) {
        return false;
    }
    // The state is checked before each step, so an engine that is already booted costs no frame.
    // The limit keeps a boot that never settles from hanging the test run.
    for (int frame = 0; frame < maxFrames && !Starter().IsBooted() && !Starter().BootFailed(); ++frame) {
        harness.Step();
    }
    // A failed boot and an exhausted limit look the same here; Starter().BootFailed() tells them
    // apart.
    return Starter().IsBooted();
}

// Dereferences the scene without a check, so it is valid only once Boot has loaded Scenario.
// Engine and Events go through it and share that condition.
di::Context& ScenarioWorld::ScenarioContext() {
    return *scenario->GetContext();
}

// The shared pointer returned by Resolve ends with this statement, so the reference is good only
// as long as the context keeps the engine.
scenario::ScenarioEngine& ScenarioWorld::Engine() {
    return *ScenarioContext().Resolve<scenario::ScenarioEngine>();
}

// Found by object name, so the name has to match the object in the scene file; a missing object or
// component is not checked for. Boot calls this on every pass of its loop.
ScenarioEngineStarter& ScenarioWorld::Starter() {
    return *scenario->Find("ScenarioEngine")->Get<ScenarioEngineStarter>();
}

ScenarioStageView& ScenarioWorld::Stage() {
    return *scenario->Find("Stage")->Get<ScenarioStageView>();
}

IEventPresenter& ScenarioWorld::Events() {
    return *ScenarioContext().Resolve<IEventPresenter>();
}

// A path such as "Stage/Window/Message" is looked up as "Scenario/Stage/Window/Message".
std::string ScenarioWorld::TextAt(const std::string& path) {
    engine::GameObject* object = harness.Find("Scenario/" + path);
    if (object == nullptr || object->Get<ui::Text>() == nullptr) {
        // ADD_FAILURE does not end the test and, unlike ASSERT, may be used in a function that
        // returns a value. The empty string then lets the caller's comparison run on, with the
        // path already reported.
        ADD_FAILURE() << "no text at Scenario/" << path;
        return {};
    }
    return object->Get<ui::Text>()->GetText();
}

// A path with no object counts as not shown, just like an inactive object. Checks such as the one
// on a third choice therefore hold whether the button is hidden or absent.
bool ScenarioWorld::ShownAt(const std::string& path) {
    engine::GameObject* object = harness.Find("Scenario/" + path);
    return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace vt::testing
