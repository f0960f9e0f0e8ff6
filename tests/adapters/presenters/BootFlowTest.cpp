// The boot as the player lives it: the start-up rules drive the loading
// presenter, the boot screen's flow and the real content system, which
// downloads its bundles from a provider in memory into a bundle cache on disk.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/loading/LoadingFlow.hpp"
#include "adapters/presenters/loading/LoadingPresenter.hpp"
#include "content/BundleCache.hpp"
#include "content/ContentSystem.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "../../platform/content/ContentWorld.hpp"  // the content tests' bundles and provider
#include "storage/TemporaryDataDirectory.hpp"
#include "support/FakeCalls.hpp"
#include "support/repositories/FakeCloudLoginRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "support/system/FakeNetworkReachability.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/system/SystemDataUseCase.hpp"

namespace vt {
namespace {

// A header line names the columns, and each further line holds one key with its two texts. The
// ${value} mark is where the download size goes. The blank before the English contact text
// matters, because it separates the two sentences when that text is joined to the failure message.
constexpr const char* Texts =
    "Key,Japanese,English\n"
    "AskToDownload,データをダウンロードします（${value}MB）。,Download ${value} MB of game data?\n"
    "RecommendWiFi,Wi-Fiでの接続をおすすめします。,A Wi-Fi connection is recommended.\n"
    "ContactUrl, お問い合わせ, Contact: https://vantorel.example/en/contact\n"
    "FailToDownload,ダウンロードに失敗しました。,The download failed.\n";
// The English FailToDownload and ContactUrl texts joined, so it has to change along with the table
// above.
constexpr const char* FailureText = "The download failed. Contact: https://vantorel.example/en/contact";

// The boot screen's widgets; the test presses their buttons by completing calls.
struct BootScreen final : IBootScreenView {
    int deactivations = 0;
    int loadingShown = 0;
    bool titleShown = false;
    // Each of these three calls stays pending until the test completes it, which holds the boot at
    // that popup just as a player who has not pressed yet would.
    fakes::TaskCalls<void> OfflineRetryCalls;
    fakes::TaskCalls<void, std::string, std::string> DownloadPromptCalls;
    fakes::TaskCalls<void, std::string> DownloadRetryCalls;
    fakes::CallLog<std::string> ErrorPopUpCalls;

    void Deactivate() override { ++deactivations; }
    tasks::Task<> AskToRetryOfflineAsync() override { return OfflineRetryCalls.Invoke(); }
    tasks::Task<> AskToDownloadAsync(const std::string& message, const std::string& subMessage) override {
        return DownloadPromptCalls.Invoke(message, subMessage);
    }
    void BeginLoading() override { ++loadingShown; }
    // The screen changes finish at once, so the boot never waits for an animation and only the
    // popups can hold it.
    tasks::Task<> ShowLoadingAsync() override { co_return; }
    tasks::Task<> HideLoadingAsync() override { co_return; }
    tasks::Task<> ShowTitleAsync() override {
        titleShown = true;
        co_return;
    }
    // Gives back no task, so nothing can wait for this popup. The message is only recorded.
    void ShowErrorPopUp(const std::string& message) override { ErrorPopUpCalls.Record(message); }
    tasks::Task<> AskToRetryDownloadAsync(const std::string& message) override {
        return DownloadRetryCalls.Invoke(message);
    }
};

// The engine's side of the download: the Scenario scene, whose save rules fetch
// the system record, and the fonts, which can be made to fail.
struct BootStage final : IBootStage {
    // Both pointers are null until BootWorld's constructor fills them in. LoadScenarioSceneAsync
    // uses them unchecked, so they must be set before the boot starts.
    std::shared_ptr<fakes::FakeLoadedScenes> scenes;
    std::shared_ptr<fakes::FakeUserDataRepository> userData;
    int sceneLoads = 0;
    int fontFailures = 0;
    bool fontsInstalled = false;

    tasks::Task<> PreloadFontAsync() override { co_return; }
    tasks::Task<> LoadScenarioSceneAsync() override {
        ++sceneLoads;
        // The scene is marked as loaded before the system record is published, so whatever reacts
        // to the record already finds the title in place.
        scenes->SceneCount = fakes::FakeLoadedScenes::Title;
        userData->SystemDataSubject.OnNext(SystemData{});
        co_return;
    }
    bool ScenarioLoadsFinished() const override { return true; }
    tasks::Task<> InstallFallbackFontsAsync() override {
        // Counts down one failure per call: with 1 the first call throws and leaves fontsInstalled
        // false, and the second installs the fonts.
        if (fontFailures > 0) {
            --fontFailures;
            throw std::runtime_error("font bundle unreadable");
        }
        fontsInstalled = true;
        co_return;
    }
};

// The members are declared in the order they depend on each other: directory before cache, content
// before provider, and both before the content system, the flow and the start-up rules.
// Destruction runs the other way round, so the directory on disk goes last.
struct BootWorld {
    storage::TemporaryDataDirectory directory;
    content::testing::ContentSet content;
    content::testing::FakeBundleProvider provider{content};
    tasks::ManualFrameScheduler scheduler;
    content::BundleCache cache{directory.Path() / "ContentCache"};
    content::ContentSystem contentSystem{scheduler, provider, cache};

    std::shared_ptr<LocalizeManager> texts =
        std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>("Localize", Texts));
    std::shared_ptr<fakes::FakeLoadedScenes> scenes = std::make_shared<fakes::FakeLoadedScenes>();
    std::shared_ptr<fakes::FakeNetworkReachability> network =
        std::make_shared<fakes::FakeNetworkReachability>();
    std::shared_ptr<fakes::FakeUserDataRepository> userData =
        std::make_shared<fakes::FakeUserDataRepository>();
    std::shared_ptr<fakes::FakeCloudLoginRepository> login =
        std::make_shared<fakes::FakeCloudLoginRepository>();
    std::shared_ptr<BootScreen> screen = std::make_shared<BootScreen>();
    std::shared_ptr<BootStage> stage = std::make_shared<BootStage>();
    // The flow gets the same screen, stage, scenes and network objects that the tests hold, so a
    // test can change the network or press a button in the middle of a boot.
    std::shared_ptr<LoadingFlow> flow = std::make_shared<LoadingFlow>(
        screen, stage, contentSystem, scenes, network, texts, scheduler);
    // Shares the scheduler with the flow and the content system, so one StepFrame moves all three
    // on.
    std::shared_ptr<SystemDataUseCase> startUp = std::make_shared<SystemDataUseCase>(
        std::make_shared<SystemDataEntity>(), std::make_shared<LoadingPresenter>(flow), login,
        std::make_shared<fakes::FakeSaveRepository>(), userData, scheduler);

    // Sets up an online world whose login answers come at once. Nothing starts here, so a test can
    // still change the network, the provider or an answer before it calls Boot.
    explicit BootWorld(bool firstStart) {
        texts->ChangeLanguage(Language::English);
        content.Add("stage", {{"scenes/Scenario.scene.json", "{}"}});
        content.Add("scenario", {{"scenario/prologue.tsv", "Label\tStart\n"}});
        stage->scenes = scenes;
        stage->userData = userData;
        // Decides between the two kinds of start: true leads to the download prompt, false
        // downloads without asking.
        login->IsFirstTimeAsyncCalls.CompleteAtOnce(firstStart);
        login->CheckMaintenanceAsyncCalls.CompleteAtOnce("");
    }
    // The rules and the flow are disposed first, and only then are the popups that still wait
    // cancelled. The other order would cancel a popup under a flow that is still running. Each
    // loop reads the count anew, so several waiting calls are all ended.
    ~BootWorld() {
        startUp->Dispose();
        flow->Dispose();
        while (screen->OfflineRetryCalls.WaitingCount() > 0) screen->OfflineRetryCalls.Cancel();
        while (screen->DownloadPromptCalls.WaitingCount() > 0) screen->DownloadPromptCalls.Cancel();
        while (screen->DownloadRetryCalls.WaitingCount() > 0) screen->DownloadRetryCalls.Cancel();
    }

    // Conditions have to be set before this call, because Initialize starts the boot and 20 frames
    // follow directly.
    void Boot() {
        startUp->Initialize();
        Frames(20);
    }
    // Steps a fixed number of frames and does not wait for a result. A boot that needs more frames
    // than given fails the checks that follow instead of hanging the test.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            scheduler.StepFrame();
        }
    }
    // Adds up every bundle of the content set. That equals the size still to download only while
    // the cache is empty, as it is in a new BootWorld.
    std::uint64_t ContentBytes() const {
        std::uint64_t total = 0;
        for (const auto& [hash, bytes] : content.bundles) {
            total += bytes.size();
        }
        return total;
    }
};

TEST(BootFlow, OnlineLaterStartDownloadsAndShowsTheTitleWithoutAPrompt) {
    BootWorld world(false);
    world.Boot();
    EXPECT_TRUE(world.screen->DownloadPromptCalls.Empty());
    EXPECT_TRUE(world.screen->OfflineRetryCalls.Empty());
    // Each bundle is fetched exactly once. If one had never been requested, at() would throw and
    // fail the test.
    EXPECT_EQ(world.provider.Provided.at("stage"), 1);
    EXPECT_EQ(world.provider.Provided.at("scenario"), 1);
    EXPECT_EQ(world.stage->sceneLoads, 1);
    EXPECT_TRUE(world.stage->fontsInstalled);
    // The title alone does not prove a complete download, so the flow's own step counter is
    // checked too.
    EXPECT_EQ(world.flow->FinishedSteps(), LoadingFlow::StepCount);
    EXPECT_TRUE(world.screen->titleShown);
    EXPECT_TRUE(world.screen->DownloadRetryCalls.Empty());
}

TEST(BootFlow, OfflineStartWaitsAtTheRetryPopupUntilTheNetworkIsBack) {
    BootWorld world(false);
    world.network->Value = NetworkReachability::NotReachable;
    world.Boot();
    // Stops the test if no popup waits, because the next step completes that call.
    ASSERT_EQ(world.screen->OfflineRetryCalls.WaitingCount(), 1U);

    // Retry pressed while still offline: the popup comes again.
    world.screen->OfflineRetryCalls.Complete();
    world.Frames(5);
    // Count includes calls already answered, unlike WaitingCount: the first popup and its repeat
    // make 2.
    EXPECT_EQ(world.screen->OfflineRetryCalls.Count(), 2U);
    // The maintenance question is not asked before the network is there, so the offline check
    // comes first in the boot.
    EXPECT_EQ(world.login->CheckMaintenanceAsyncCalls.Count(), 0U);

    // On mobile data the boot goes on at the next press.
    world.network->Value = NetworkReachability::CarrierDataNetwork;
    world.screen->OfflineRetryCalls.Complete();
    world.Frames(20);
    // Still 2, so the second press found a connection and brought no third popup.
    EXPECT_EQ(world.screen->OfflineRetryCalls.Count(), 2U);
    EXPECT_EQ(world.login->CheckMaintenanceAsyncCalls.Count(), 1U);
    EXPECT_TRUE(world.screen->titleShown);
}

TEST(BootFlow, FirstStartAsksBeforeDownloadingWithTheSizeStillToDownload) {
    struct Case {
        NetworkReachability network;
        std::string subMessage;
    };
    // Both kinds of connection get the prompt with the size. On mobile data the Wi-Fi
    // recommendation is expected with it.
    for (const Case& c : {Case{NetworkReachability::LocalAreaNetwork, ""},
                          Case{NetworkReachability::CarrierDataNetwork, "A Wi-Fi connection is recommended."}}) {
        // A new world for each case. With a shared one the first download would fill the cache,
        // and the second case would have less left to download.
        BootWorld world(true);
        world.network->Value = c.network;
        world.Boot();
        ASSERT_EQ(world.screen->DownloadPromptCalls.WaitingCount(), 1U);
        // Refers to the arguments of the latest prompt, so they are checked before the call is
        // completed below.
        const auto& [message, subMessage] = world.screen->DownloadPromptCalls.Last();
        // Megabytes are counted in millions of bytes and shown with two decimals: 1,234,567 bytes
        // would read "1.23". The expected text has to round in the same way as the prompt.
        const std::string megabytes = fmt::format("{:.2f}", static_cast<float>(world.ContentBytes()) / 1e6F);
        EXPECT_EQ(message, "Download " + megabytes + " MB of game data?");
        EXPECT_EQ(subMessage, c.subMessage);
        EXPECT_TRUE(world.provider.Provided.empty()) << "nothing downloads before the player agrees";

        world.screen->DownloadPromptCalls.Complete();
        // The rest of the boot needs its own frames, since completing the prompt only lets the
        // flow continue.
        world.Frames(20);
        EXPECT_EQ(world.stage->sceneLoads, 1);
        EXPECT_TRUE(world.screen->titleShown);
    }
}

TEST(BootFlow, AFailedDownloadOffersARetryAndNeverReachesTheTitleBeforeItSucceeds) {
    BootWorld world(false);
    world.provider.Offline = true;  // the storage cannot be reached: no catalog, no cache
    world.Boot();
    ASSERT_EQ(world.screen->DownloadRetryCalls.WaitingCount(), 1U);
    // The popup carries the failure text and the contact text as one message.
    EXPECT_EQ(world.screen->DownloadRetryCalls.Last(), FailureText);
    // The scene comes out of a downloaded bundle, so it must not be loaded while the download has
    // failed.
    EXPECT_EQ(world.stage->sceneLoads, 0);
    EXPECT_FALSE(world.screen->titleShown);

    // Retried while the storage is still away: the popup again, still no title.
    world.screen->DownloadRetryCalls.Complete();
    world.Frames(20);
    EXPECT_EQ(world.screen->DownloadRetryCalls.Count(), 2U);
    EXPECT_FALSE(world.screen->titleShown);

    world.provider.Offline = false;
    world.screen->DownloadRetryCalls.Complete();
    world.Frames(20);
    // No third popup: the last retry succeeded. The scene was loaded once in all, although the
    // download was started three times.
    EXPECT_EQ(world.screen->DownloadRetryCalls.Count(), 2U);
    EXPECT_EQ(world.stage->sceneLoads, 1);
    // The boot itself shows the loading screen once and the two retries add one each, which gives
    // 3.
    EXPECT_EQ(world.screen->loadingShown, 3) << "the loading screen comes back with each retry";
    EXPECT_TRUE(world.screen->titleShown);
}

TEST(BootFlow, ASizeThatCannotBeMeasuredIsAFailedDownloadToo) {
    // A first start needs the size for its prompt before anything is downloaded. With the provider
    // offline that size cannot be found, so this failure comes earlier than the one in the test
    // above.
    BootWorld world(true);
    world.provider.Offline = true;
    world.Boot();
    ASSERT_EQ(world.screen->DownloadRetryCalls.WaitingCount(), 1U);
    EXPECT_TRUE(world.screen->DownloadPromptCalls.Empty()) << "no prompt with a size of nothing";

    world.provider.Offline = false;
    world.screen->DownloadRetryCalls.Complete();
    world.Frames(5);
    // The retry goes back to measuring and asking. It does not take the press on the retry button
    // as consent to download.
    ASSERT_EQ(world.screen->DownloadPromptCalls.WaitingCount(), 1U);
    world.screen->DownloadPromptCalls.Complete();
    world.Frames(20);
    EXPECT_TRUE(world.screen->titleShown);
}

TEST(BootFlow, ARetryAfterTheSceneLoadedGoesOnFromTheStepThatFailed) {
    BootWorld world(false);
    // The one failure is used up by the first attempt, so the retry finds the counter at 0 and
    // installs the fonts.
    world.stage->fontFailures = 1;
    world.Boot();
    ASSERT_EQ(world.screen->DownloadRetryCalls.WaitingCount(), 1U);
    // The fonts fail after the scene step, so the scene is already loaded when the popup appears.
    // This is what the retry must not repeat.
    EXPECT_EQ(world.stage->sceneLoads, 1);
    EXPECT_FALSE(world.screen->titleShown) << "the download has not finished";

    world.screen->DownloadRetryCalls.Complete();
    world.Frames(20);
    EXPECT_EQ(world.stage->sceneLoads, 1) << "the Scenario scene is loaded once";
    EXPECT_EQ(world.provider.Provided.at("stage"), 1) << "cached bundles are not downloaded again";
    EXPECT_TRUE(world.stage->fontsInstalled);
    EXPECT_TRUE(world.screen->titleShown);
}

TEST(BootFlow, TheShellAlreadyUpShowsNoPopupAndTheMaintenanceNoticeStopsTheBoot) {
    {
        // Each block has its own world, and the first is torn down completely before the second is
        // built.
        BootWorld world(false);
        world.scenes->SceneCount = fakes::FakeLoadedScenes::Playing;
        // Offline on purpose: a boot that looked at the network before the loaded scenes would
        // show the retry popup here.
        world.network->Value = NetworkReachability::NotReachable;
        world.Boot();
        EXPECT_EQ(world.screen->deactivations, 1);
        EXPECT_TRUE(world.screen->OfflineRetryCalls.Empty());
    }
    {
        BootWorld world(true);
        // Replaces the answer set by the constructor, so it has to come before Boot.
        world.login->CheckMaintenanceAsyncCalls.CompleteAtOnce("Maintenance until 10:00\n(JST)");
        world.Boot();
        // The notice reaches the popup unchanged, line break included.
        EXPECT_EQ(world.screen->ErrorPopUpCalls.All(), std::vector<std::string>{"Maintenance until 10:00\n(JST)"});
        // On a first start the prompt would be the next thing to appear, so its absence shows that
        // the boot stopped at the notice.
        EXPECT_TRUE(world.screen->DownloadPromptCalls.Empty());
        EXPECT_TRUE(world.provider.Provided.empty());
        EXPECT_FALSE(world.screen->titleShown);
    }
}

}  // namespace
}  // namespace vt
