// The Common scene as the game loads it first: the project context, the
// game's own Common installer with its real repositories and data stores over
// a fresh data folder and a cloud that cannot be reached, and stand-ins for
// the scene's components. The boot starts once the scene has started.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "adapters/presenters/character/ICharacterDetailedView.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "cloud/CloudTypes.hpp"
#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "http/IHttpClient.hpp"
#include "http/TransportError.hpp"
#include "settings/ServiceSettings.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/controllers/FakeDownloadCheckController.hpp"
#include "support/controllers/FakeNetworkErrorController.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/system/FakeDeviceLanguage.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeNetworkReachability.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "support/system/FakeSettingsStore.hpp"
#include "support/views/FakeCommonSceneViews.hpp"
#include "support/views/FakeScenarioSceneViews.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "views/shell/EngineSceneManager.hpp"
#include "views/shell/GeneralInstaller.hpp"
#include "views/shell/ViewComponents.hpp"
#include "StartOrder.hpp"

namespace vt::testing {
namespace {

// A cloud that never answers: every request is refused.
class RefusingHttpClient final : public http::IHttpClient {
public:
    tasks::Task<http::Response> SendAsync(http::Request, tasks::CancellationToken) override {
        // The throw happens inside a coroutine body, so the failure travels through the task to
        // whoever awaits it, as a refused connection would.
        throw http::TransportError(http::Failure::Refused, 7, std::nullopt, "connection refused");
        // Never reached, but needed: the co_return is what makes this function a coroutine.
        // Without it the exception would leave SendAsync directly at the call.
        co_return http::Response{};
    }
};

class StandInsThenCommon final : public di::IInstaller {
public:
    StandInsThenCommon(std::shared_ptr<fakes::RecordingLoadingView> loading, std::unique_ptr<di::IInstaller> common)
        : _loading(std::move(loading)), _common(std::move(common)) {}

    void InstallBindings(di::Context& c) override {
        // The same object that CommonWorld holds, so the steps the boot reports to ILoadingView
        // can be read by the test afterwards.
        c.BindInstance<ILoadingView>(_loading);
        c.BindInstance<IAchievementItemContainerView>(std::make_shared<fakes::QuietAchievementItemContainerView>());
        c.BindInstance<IAchievementMessageView>(std::make_shared<fakes::QuietAchievementMessageView>());
        c.BindInstance<ISystemEndingsItemContainerView>(
            std::make_shared<fakes::QuietSystemEndingsItemContainerView>());
        c.BindInstance<IEventSender>(std::make_shared<fakes::QuietEventSender>());
        c.BindInstance<ICharacterDetailedView>(std::make_shared<fakes::QuietCharacterDetailedView>());
        c.BindInstance<IEventCondRewardAdView>(std::make_shared<fakes::QuietEventCondRewardAdView>());
        c.BindInstance<ISettingView>(std::make_shared<fakes::QuietSettingView>());
        c.BindInstance<ISceneFadeView>(std::make_shared<fakes::InstantSceneFadeView>());
        c.BindInstance<INetworkErrorController>(std::make_shared<fakes::FakeNetworkErrorController>());
        c.BindInstance<IDownloadCheckController>(std::make_shared<fakes::FakeDownloadCheckController>());
        // The real installer runs last, over a context that already holds the ports the scene's
        // components would otherwise supply.
        _common->InstallBindings(c);
    }

private:
    std::shared_ptr<fakes::RecordingLoadingView> _loading;
    std::unique_ptr<di::IInstaller> _common;
};

// Builds what stands around Common in a fixed order: the installer table with its replaced entry,
// the scene's text, the project bindings, then GeneralInstaller and Build. The constructor loads
// no scene, so a test can still prepare the data folder before it calls Load.
struct CommonWorld {
    CommonWorld() {
        engine::SceneManager& scenes = harness.Engine().Scenes();
        engine::InstallerTable installers = ShellInstallers(scenes, harness.Scheduler());
        // The capture copies the real factory out of the table before the entry is overwritten, so
        // calling real() makes the original installer and not this wrapper again. The lambda also
        // keeps a pointer to this world, which must therefore stay where it is for as long as
        // scenes can be loaded.
        installers["CommonInstaller"] = [this, real = installers.at("CommonInstaller")] {
            return std::make_unique<StandInsThenCommon>(loading, real());
        };
        scenes.SetInstallers(std::move(installers));
        harness.AddScene("Common", R"({"scene": "Common", "installer": "CommonInstaller", "objects": []})");

        di::Context& project = harness.Project();
        // One manager serves both ports, so a scene change and a count of loaded scenes speak of
        // the same engine state.
        project.BindInstance<ISceneManager, ILoadedScenes>(std::make_shared<EngineSceneManager>(scenes));
        // The shared pointer is built on an empty owner and only points at the member, so the
        // context never deletes the folder object. In return, data must outlive the use of this
        // binding.
        project.BindInstance<storage::IDataDirectory>(
            std::shared_ptr<storage::IDataDirectory>(std::shared_ptr<void>(), &data));
        project.BindInstance<ILocalClock>(std::make_shared<fakes::FakeLocalClock>());
        project.BindInstance<IRandomSource>(std::make_shared<fakes::FakeRandomSource>());
        project.BindInstance(std::make_shared<LocalizeManager>(nullptr));
        project.BindInstance<ads::IAdsSdk>(std::make_shared<ads::LocalAdsSdk>(harness.Scheduler()));
        project.BindInstance(std::make_shared<settings::ServiceSettings>());
        project.BindInstance<http::IHttpClient>(std::make_shared<RefusingHttpClient>());
        project.BindInstance<INetworkReachability>(std::make_shared<fakes::FakeNetworkReachability>());
        project.BindInstance<IDeviceLanguage>(std::make_shared<fakes::FakeDeviceLanguage>());
        project.BindInstance<ISettingsStore>(std::make_shared<fakes::FakeSettingsStore>());
        project.BindInstance(std::make_shared<cloud::DeviceLogin>(
            cloud::DeviceLogin{settings::Secret("device-under-test"), "desk", "linux"}));
        // GeneralInstaller comes after the ports above and before Build, which closes the project
        // context's set-up.
        GeneralInstaller general(scenes, harness.Scheduler(), InitialPositionData{});
        project.Install(general);
        project.Build();
    }

    // A device id stored by an earlier run's login: this is no first start.
    void StoreDeviceId() {
        // The path comes from the same DataFileLayout the stores use, so the id lands where the
        // login looks for it. The folder is created first because a fresh data directory does not
        // contain it yet.
        const std::filesystem::path folder = DataFileLayout::GameDataDirectory(data.Path());
        std::filesystem::create_directories(folder);
        DataBank::Write(folder, DataFileLayout::FileIn(folder, DataFileLayout::DeviceIdName),
                        std::string("an-earlier-device-id"));
    }

    // Members are destroyed in reverse order: the harness goes first, while the data folder and
    // the loading view it may still use exist. Moving data below harness would break that.
    storage::TemporaryDataDirectory data;
    std::shared_ptr<fakes::RecordingLoadingView> loading = std::make_shared<fakes::RecordingLoadingView>();
    test::EngineHarness harness;
};

}  // namespace

// The boot runs over the real stores once Common has started: the first
// start asks before it downloads, a later one (a device id stored) does not;
// with the cloud out of reach it goes on to the download all the same.
TEST(CommonComposition, TheBootRunsOverTheRealStoresOnceCommonHasStarted) {
    // The steps are the full sequence expected from the loading view, so the two rows differ only
    // by "ask to download".
    struct Case {
        const char* name;
        bool deviceIdStored;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"first start", false, {"initialize", "ask to download", "download"}},
        {"later start", true, {"initialize", "download"}},
    };
    // Each case builds its own world; a shared one would carry the recorded steps, and the files
    // of the first start, into the later start.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CommonWorld world;
        if (test.deviceIdStored) {
            // This must come before Load, because the boot that follows the load reads the stored
            // id to decide whether to ask.
            world.StoreDeviceId();
        }
        const std::shared_ptr<engine::Scene> common = world.harness.Load("Common");
        ASSERT_NE(common, nullptr);
        // Loading only starts the scene; the steps give the boot's tasks time to get past the
        // refused cloud requests and reach the download.
        world.harness.Step(30);
        // Comparing the whole list also catches a repeated, extra or misplaced step.
        EXPECT_EQ(world.loading->Steps, test.steps);
        // In the first start the test creates no folder, so there its presence shows that the run
        // itself made it.
        EXPECT_TRUE(std::filesystem::is_directory(DataFileLayout::GameDataDirectory(world.data.Path())));
    }
}

// The rules start in their binding order, then the stores; the boot and the
// tables start last, after the whole pass.
TEST(CommonComposition, CommonStartsItsRulesThenItsStoresThenTheBoot) {
    CommonWorld world;
    const std::shared_ptr<engine::Scene> common = world.harness.Load("Common");
    ASSERT_NE(common, nullptr);
    // Read straight after Load, without a further step. The list holds type names in start order:
    // seven use cases, three data stores, then the boot. Renaming or moving one of these classes,
    // or binding them in another order, changes the result.
    EXPECT_EQ(StartOrder(*common->GetContext()),
              (std::vector<std::string>{"vt::AchievementUseCase", "vt::CharacterInfoUseCase", "vt::EventUseCase",
                                        "vt::LanguageUseCase", "vt::RelateUseCase", "vt::SceneChangeUseCase",
                                        "vt::TimeUseCase", "vt::LocalGameDataStore", "vt::LocalUserDataStore",
                                        "vt::PlayFabLoginDataStore", "vt::(anonymous namespace)::BootStart"}));
}

}  // namespace vt::testing
