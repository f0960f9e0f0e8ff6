// The boot as the player sees it, on the boot screen's real views and scene:
// the start-up's presenter drives the boot flow over the content system (its
// bundles from memory), and the player taps the popups' buttons. Also the
// loading screen during play, and the maintenance notice with its store page.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "ContentWorld.hpp"  // the content tests' bundles and provider
#include "ScreensWorld.hpp"
#include "adapters/presenters/loading/LoadingFlow.hpp"
#include "adapters/presenters/loading/LoadingPresenter.hpp"
#include "content/BundleCache.hpp"
#include "content/ContentSystem.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/system/FakeNetworkReachability.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Image.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"
#include "views/boot/LoadingAnimationView.hpp"

namespace vt {
namespace {

// Walks the boot screen and the loading screen through a player's start, with bundles, network
// state and scene files supplied by the fixture. A test builds a BootWorld, may change the network
// or the files, and then calls Start, which loads the screens and sets a flow and its presenter
// over them. The presenter's calls hand back tasks, so a test starts one, runs the world for some
// milliseconds, reads the views, taps a button and runs on. What the popups show and what the
// engine has loaded are checked, not only the tasks' results.
constexpr const char* Popup = "Boot/BootScreen/";
// Compared as a whole with the error popup's message, so a change to the wording or the contact
// address breaks the failed-download test.
constexpr const char* FailureText = "The download failed. Contact: https://vantorel.example/en/contact";

// The engine's own count of loaded scenes.
class EngineScenes final : public ILoadedScenes {
public:
    // Keeps a reference only, so the scene manager must outlive this object. In BootWorld the
    // manager is reached through the base class, which is destroyed after BootWorld's own members.
    explicit EngineScenes(engine::SceneManager& scenes) : _scenes(scenes) {}
    // Read afresh on each call, so a scene loaded after the flow was built still counts.
    std::int32_t Count() const override { return _scenes.SceneCount(); }

private:
    engine::SceneManager& _scenes;
};

class BootWorld : public test::ScreensWorld {
public:
    // The scenario scene has an empty object list, so loading it needs nothing from the game's own
    // scene. The failure test takes this file away and later puts the same text back.
    BootWorld() {
        content.Add("stage", {{"scenes/Daily.scene.json", std::string(40'000, 'x')}});
        harness.AddScene("Scenario", R"({"scene": "Scenario", "objects": []})");
    }
    // The flow exists only once Start has run. It is shared with the presenter, so it is disposed
    // explicitly, while the content system, the network and the views it was given still stand.
    ~BootWorld() {
        if (flow) {
            flow->Dispose();
        }
    }

    // Load must come first, because the two boot views are resolved from the context it sets up.
    // Whatever has to be different from the very beginning of the boot, such as a missing scene
    // file, is arranged before this call.
    void Start() {
        Load();
        flow = std::make_shared<LoadingFlow>(Context().Resolve<IBootScreenView>(), Context().Resolve<IBootStage>(),
                                             contentSystem, scenes, network, localize, harness.Scheduler());
        presenter = std::make_shared<LoadingPresenter>(flow);
    }
    // Adds up the stored bundles, so the size expected in the prompt follows the fixture. A total
    // of 40,000 bytes, for example, would read as 0.04 MB.
    std::uint64_t ContentBytes() const {
        std::uint64_t total = 0;
        for (const auto& [hash, bytes] : content.bundles) {
            total += bytes.size();
        }
        return total;
    }
    // Asks the engine itself, so a test learns whether the scene really arrived and not just
    // whether the flow says it has finished.
    bool ScenarioLoaded() { return harness.Engine().Scenes().Find("Scenario") != nullptr; }

    // Declaration order matters from here on: the provider is built on this set, and the content
    // system on the provider and the cache. Destruction runs the other way, so the content system
    // goes before what it was built from.
    content::testing::ContentSet content;
    content::testing::FakeBundleProvider provider{content};
    content::BundleCache cache{data->Path() / "ContentCache"};
    content::ContentSystem contentSystem{harness.Scheduler(), provider, cache};
    std::shared_ptr<fakes::FakeNetworkReachability> network = std::make_shared<fakes::FakeNetworkReachability>();
    std::shared_ptr<EngineScenes> scenes = std::make_shared<EngineScenes>(harness.Engine().Scenes());
    std::shared_ptr<LoadingFlow> flow;
    std::shared_ptr<LoadingPresenter> presenter;
};

// The boot as four presenter calls in their order: initialize, ask, download, show the title. Each
// one is awaited before the next starts.
TEST(BootScreen, AFirstStartOnMobileDataAsksWithTheSizeThenDownloadsLoadsTheScenarioAndShowsTheTitle) {
    BootWorld world;
    world.network->Value = NetworkReachability::CarrierDataNetwork;
    world.Start();
    // Checked straight after Start, before any presenter task, so multi-touch has to be off from
    // loading or construction alone.
    EXPECT_FALSE(world.harness.Ui().Events().MultiTouchEnabled());
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::Visible);

    auto online = world.presenter->InitializeAsync();
    world.Run(100);
    ASSERT_TRUE(online.IsCompleted());
    EXPECT_TRUE(online.Result());

    auto asked = world.presenter->AskForDownloadingAsync();
    world.Run(400);
    EXPECT_EQ(world.State(std::string(Popup) + "DownloadPrompt"), ui::UiViewState::Visible);
    EXPECT_EQ(world.TextAt(std::string(Popup) + "DownloadPrompt/Panel/Message"),
              fmt::format("Download {:.2f} MB of game data?", static_cast<float>(world.ContentBytes()) / 1e6F));
    EXPECT_EQ(world.TextAt(std::string(Popup) + "DownloadPrompt/Panel/SubMessage"),
              "A Wi-Fi connection is recommended.");
    // The popup is fully shown by now, yet the task is still open: it waits for the player's
    // answer, not for the popup's animation.
    EXPECT_FALSE(asked.IsCompleted());
    ASSERT_TRUE(world.Tap(std::string(Popup) + "DownloadPrompt/Panel/Ok"));
    world.Run(400);
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_EQ(world.State(std::string(Popup) + "DownloadPrompt"), ui::UiViewState::NotVisible);

    auto downloaded = world.presenter->DownloadDataAsync();
    world.Run(1000);
    ASSERT_TRUE(downloaded.IsCompleted());
    downloaded.Result();
    EXPECT_TRUE(world.ScenarioLoaded());
    EXPECT_EQ(world.harness.Ui().Fonts().Fallbacks().size(), 2U);
    // The download leaves the loading view up with its icon moving. Only the title step further
    // down takes it away, so the player sees no gap between the two.
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::Visible);
    EXPECT_TRUE(world.Get<LoadingAnimationView>("Boot/BootScreen/Loading/LoadingIcon").IsMoving());

    auto title = world.presenter->ShowTitleViewAsync();
    world.Run(1200);
    ASSERT_TRUE(title.IsCompleted());
    title.Result();
    EXPECT_EQ(world.State("Screens/Title"), ui::UiViewState::Visible);
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::NotVisible);
    // Hiding has to end the icon's movement as well as fade it. An animation left running under a
    // hidden view would show only here.
    EXPECT_FALSE(world.Get<LoadingAnimationView>("Boot/BootScreen/Loading/LoadingIcon").IsMoving());
    EXPECT_FLOAT_EQ(world.Get<ui::Image>("Boot/BootScreen/Loading/LoadingIcon").Alpha(), 0);
}

// The network is left as the fake has it, so this case rests on the fake's starting value. The
// second line of the prompt stays blank, but Ok still has to finish the task.
TEST(BootScreen, OnALocalNetworkThePromptRecommendsNothing) {
    BootWorld world;
    world.Start();
    auto asked = world.presenter->AskForDownloadingAsync();
    world.Run(400);
    EXPECT_EQ(world.TextAt(std::string(Popup) + "DownloadPrompt/Panel/SubMessage"), "");
    ASSERT_TRUE(world.Tap(std::string(Popup) + "DownloadPrompt/Panel/Ok"));
    world.Run(400);
    EXPECT_TRUE(asked.IsCompleted());
}

TEST(BootScreen, OfflineTheRetryButtonAsksAgainUntilTheDeviceIsOnline) {
    BootWorld world;
    world.network->Value = NetworkReachability::NotReachable;
    world.Start();
    auto online = world.presenter->InitializeAsync();
    world.Run(400);
    const std::string offline = std::string(Popup) + "OfflinePopup";
    EXPECT_EQ(world.State(offline), ui::UiViewState::Visible);

    ASSERT_TRUE(world.Tap(offline + "/Panel/Retry"));
    // 100 ms catches the popup between its two appearances. After 600 ms more it is back, which is
    // how the player learns that the second check failed too.
    world.Run(100);
    EXPECT_NE(world.State(offline), ui::UiViewState::Visible);  // on its way out, then in again
    world.Run(600);
    EXPECT_EQ(world.State(offline), ui::UiViewState::Visible);
    EXPECT_FALSE(online.IsCompleted());

    // The same task has been waiting since the first check. It ends with true after this tap, with
    // no new call to the presenter.
    world.network->Value = NetworkReachability::LocalAreaNetwork;
    ASSERT_TRUE(world.Tap(offline + "/Panel/Retry"));
    world.Run(600);
    ASSERT_TRUE(online.IsCompleted());
    EXPECT_TRUE(online.Result());
    EXPECT_EQ(world.State(offline), ui::UiViewState::NotVisible);
}

TEST(BootScreen, AFailedDownloadShowsTheErrorPopupAndItsRetryGoesOnFromTheFailedStep) {
    BootWorld world;
    // Taking the scene file away makes the download task fail at loading the scenario, without
    // touching the bundles.
    world.harness.Files().Remove("scenes/Scenario.scene.json");
    world.Start();
    auto downloaded = world.presenter->DownloadDataAsync();
    world.Run(1000);
    const std::string error = std::string(Popup) + "ErrorPopup";
    EXPECT_EQ(world.State(error), ui::UiViewState::Visible);
    EXPECT_EQ(world.TextAt(error + "/Panel/Message"), FailureText);
    EXPECT_TRUE(world.Active(error + "/Panel/Retry"));
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::NotVisible);
    // A failure does not end the task. It stays open behind the popup, and Retry carries the same
    // task on.
    EXPECT_FALSE(downloaded.IsCompleted());
    // Noted while the popup is up, to be compared after the retry: the number of finished steps
    // must not have dropped.
    const std::size_t finished = world.flow->FinishedSteps();

    // The file has to be back before the tap, because the retry loads the scene again.
    world.harness.AddScene("Scenario", R"({"scene": "Scenario", "objects": []})");
    ASSERT_TRUE(world.Tap(error + "/Panel/Retry"));
    world.Run(1000);
    ASSERT_TRUE(downloaded.IsCompleted());
    downloaded.Result();
    EXPECT_GE(world.flow->FinishedSteps(), finished);
    EXPECT_TRUE(world.ScenarioLoaded());
    EXPECT_EQ(world.State(error), ui::UiViewState::NotVisible);
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::Visible);
}

TEST(BootScreen, WithTheShellAlreadyUpTheBootScreenStepsAsideWithoutAPopup) {
    BootWorld world;
    world.Start();
    // Loaded after Start, so the scene is already there when the boot first looks. The answer is
    // then false, with the whole boot screen inactive and no question asked.
    ASSERT_TRUE(world.harness.Load("Scenario"));
    auto online = world.presenter->InitializeAsync();
    world.Run(100);
    ASSERT_TRUE(online.IsCompleted());
    EXPECT_FALSE(online.Result());
    EXPECT_FALSE(world.Active("Boot/BootScreen"));
}

TEST(BootScreen, AMaintenanceNoticeShowsWithoutRetryAndItsButtonOpensTheStorePage) {
    BootWorld world;
    world.Start();
    world.HideBoot();
    world.presenter->ShowMaintenanceDialog("メンテナンス中です。\nUnder maintenance.");
    world.Run(400);
    const std::string error = std::string(Popup) + "ErrorPopup";
    EXPECT_EQ(world.State(error), ui::UiViewState::Visible);
    EXPECT_EQ(world.TextAt(error + "/Panel/Message"), "メンテナンス中です。\nUnder maintenance.");
    // The failed download uses this same popup with Retry active. A notice must switch the button
    // off, since there is no step to repeat.
    EXPECT_FALSE(world.Active(error + "/Panel/Retry"));
    ASSERT_TRUE(world.Tap(error + "/Panel/Store"));
    // Comparing the whole list also proves that one tap opens one page.
    EXPECT_EQ(world.browser->Opened(), std::vector<std::string>{"https://vantorel.example/store"});
}

TEST(LoadingScreen, DuringPlayItBobsItsIconWhileShownAndFadesItOutWhenHidden) {
    BootWorld world;
    world.Start();
    world.HideBoot();
    auto shown = world.presenter->ShowViewAsync();
    world.Run(400);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::Visible);
    // Wraps the live object, so later reads follow the animation. The icon rests at 60, climbs 50
    // to 110 in about 2.5 s and needs as long to come down. The runs add up to 400 + 2060 = 2460
    // ms near the top and 4940 ms near the bottom, hence the tolerance of 2.
    const ui::RectTransform icon(*world.Find("Boot/BootScreen/Loading/LoadingIcon"));
    const float rest = 60;
    EXPECT_GT(icon.AnchoredPosition().y, rest);
    EXPECT_LT(icon.AnchoredPosition().y, rest + 25);  // eased in
    world.Run(2060);  // 2.5 s after the show: at the top
    EXPECT_NEAR(icon.AnchoredPosition().y, rest + 50, 2);
    world.Run(2480);  // and back down
    EXPECT_NEAR(icon.AnchoredPosition().y, rest, 2);

    auto hidden = world.presenter->HideViewAsync();
    world.Run(1200);
    ASSERT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::NotVisible);
    EXPECT_FLOAT_EQ(world.Get<ui::Image>("Boot/BootScreen/Loading/LoadingIcon").Alpha(), 0);

    // Shown again, it starts from where it rests.
    auto again = world.presenter->ShowViewAsync();
    // Two 20 ms frames are too short for a visible climb, so a position left over from the first
    // showing would stand out. The alpha must be back at 1 although the hide took it to 0.
    world.Run(40);
    EXPECT_NEAR(icon.AnchoredPosition().y, rest, 2);
    EXPECT_FLOAT_EQ(world.Get<ui::Image>("Boot/BootScreen/Loading/LoadingIcon").Alpha(), 1);
}

TEST(LoadingScreen, AShowTurnedRoundByAHideStillCompletesBothWaits) {
    BootWorld world;
    world.Start();
    world.HideBoot();
    auto shown = world.presenter->ShowViewAsync();
    world.Run(100);
    // The hide arrives 100 ms into the show. Both callers still hold a task, so the overtaken one
    // has to be completed as well or its caller would wait for good.
    auto hidden = world.presenter->HideViewAsync();
    world.Run(1200);
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(hidden.IsCompleted());
    // Asked apart from completion: neither wait may end in an error because the other call
    // overtook it.
    EXPECT_FALSE(shown.IsFaulted());
    EXPECT_FALSE(hidden.IsFaulted());
    EXPECT_EQ(world.State("Boot/BootScreen/Loading"), ui::UiViewState::NotVisible);
}

}  // namespace
}  // namespace vt
