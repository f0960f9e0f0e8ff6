// What every screen around play shares: the sound sliders and the language
// buttons of the settings reaching their controllers, the stored volumes shown
// on the sliders by the Scenario scene's audio view, each window's show and
// hide completing for whoever waits on them also when the other interrupts it,
// and the 1334 x 750 layout scaled to phone windows of other sizes and shapes
// with nothing pushed off the edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreensWorld.hpp"
#include "adapters/controllers/AudioController.hpp"
#include "adapters/controllers/IAudioDevice.hpp"
#include "adapters/presenters/audio/AudioPresenter.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeRewardAdsPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "support/system/NoScenes.hpp"
#include "support/views/FakeScenarioSceneViews.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Slider.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"
#include "usecases/settings/AudioUseCase.hpp"
#include "views/WindowTransitions.hpp"
#include "views/audio/AudioViews.hpp"

namespace vt {
namespace {

using test::ScreensWorld;

// Every window of the Common scene: the screens, the confirmations and the
// boot's popups.
const std::vector<std::string>& Windows() {
    static const std::vector<std::string> windows = {
        "Boot/BootScreen/Loading",      "Boot/BootScreen/OfflinePopup", "Boot/BootScreen/DownloadPrompt",
        "Boot/BootScreen/ErrorPopup",   "Screens/Title",                "Screens/Settings",
        "Screens/License",              "Screens/SaveScreen",           "Screens/LoadScreen",
        "Popups/SaveConfirm",           "Popups/LoadConfirm",           "Popups/SaveWaiting"};
    return windows;
}

TEST(SettingsScreen, TheVolumeSlidersAndTheLanguageButtonsReachTheirControllers) {
    ScreensWorld world;
    world.Load();
    world.HideBoot();
    world.ShowNow("Screens/Settings");
    AudioController audio(world.Context().Resolve<IAudioDevice>());
    std::vector<float> music;
    std::vector<float> effects;
    std::vector<std::pair<float, float>> decided;
    auto a = audio.BgmVolumeObservable().Subscribe([&](float value) { music.push_back(value); });
    auto b = audio.SeVolumeObservable().Subscribe([&](float value) { effects.push_back(value); });
    auto c = audio.DecidedObservable().Subscribe([&](std::pair<float, float> both) { decided.push_back(both); });
    std::vector<Language> chosen;
    rx::CompositeDisposable languages;
    const auto switchers = world.Context().ResolveAll<ILanguageSwitcher>();
    ASSERT_EQ(switchers.size(), 2U);
    for (const auto& switcher : switchers) {
        switcher->LanguageObservable().Subscribe([&](Language l) { chosen.push_back(l); }).AddTo(languages);
    }

    // A touch a quarter along the music slider and three quarters along the
    // effects slider sets each where the finger is.
    const auto at = [&](const std::string& slider, float along) {
        const engine::RectF rect = ui::RectTransform(*world.Find(slider)).ScreenRect();
        world.harness.TapAt({rect.x + rect.width * along, rect.y + rect.height / 2});
    };
    at("Screens/Settings/Panel/BGMSlider", 0.25F);
    at("Screens/Settings/Panel/SESlider", 0.75F);
    ASSERT_EQ(music.size(), 1U);
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_NEAR(music[0], 0.25F, 0.02F);
    EXPECT_NEAR(effects[0], 0.75F, 0.02F);
    EXPECT_TRUE(decided.empty());

    ASSERT_TRUE(world.Tap("Screens/Settings/Panel/English"));
    world.Run(1100);  // past the switchers' guard against a repeated tap
    ASSERT_TRUE(world.Tap("Screens/Settings/Panel/Japanese"));
    EXPECT_EQ(chosen, (std::vector<Language>{Language::English, Language::Japanese}));

    // Closing hands both volumes over to be stored, once.
    ASSERT_TRUE(world.Tap("Screens/Settings/Panel/Close"));
    world.Run(400);
    ASSERT_EQ(decided.size(), 1U);
    EXPECT_NEAR(decided[0].first, 0.25F, 0.02F);
    EXPECT_NEAR(decided[0].second, 0.75F, 0.02F);
    EXPECT_EQ(world.State("Screens/Settings"), ui::UiViewState::NotVisible);
}

// The Scenario scene as the game ships it, cut down to its audio view (the
// view that shows the volumes on the settings screen's sliders).
std::string ScenarioAudioObjects() {
    const nlohmann::json scene = nlohmann::json::parse(test::ReadContent("scenes/Scenario.scene.json"));
    nlohmann::json cut = {{"scene", "Scenario"}, {"resolvesFrom", scene["resolvesFrom"]}, {"objects", nlohmann::json::array()}};
    for (const auto& object : scene["objects"]) {
        if (object["id"] == "audio.sliders") {
            cut["objects"].push_back(object);
        }
    }
    EXPECT_EQ(cut["objects"].size(), 1U) << "the Scenario scene has no audio.sliders object";
    return cut.dump();
}

// Where a slider's handle stands along it, 0 at the left end and 1 at the
// right: what the player sees of the value.
float HandleAlong(ScreensWorld& world, const std::string& slider) {
    const engine::RectF track = ui::RectTransform(*world.Find(slider)).ScreenRect();
    const engine::RectF handle = ui::RectTransform(*world.Find(slider + "/Handle")).ScreenRect();
    return (handle.x + handle.width / 2 - track.x) / track.width;
}

// The stored volumes reach the settings screen's sliders in Common through
// the audio rules and the Scenario scene's audio view, and what the player
// sets there is stored when the screen closes and shown when it opens again.
TEST(SettingsScreen, ShowsTheStoredVolumesAndStoresTheOnesThePlayerSets) {
    scenario::testing::ScenarioHarness adv;  // the scenario engine's sounds outlive the scenes
    ScreensWorld world;
    RegisterAudioViews(world.harness.Registry());
    world.harness.Project().BindInstance<scenario::ScenarioEngine>(
        std::shared_ptr<scenario::ScenarioEngine>(std::shared_ptr<void>(), &adv.engine));
    world.harness.AddScene("Scenario", ScenarioAudioObjects());
    world.Load();
    world.HideBoot();
    const std::shared_ptr<engine::Scene> scenarioScene = world.harness.Load("Scenario");
    ASSERT_TRUE(scenarioScene);

    auto system = std::make_shared<SystemDataEntity>();
    std::vector<SystemData> stored;
    const rx::Subscription saves =
        system->SaveObservable().Subscribe([&](const SystemData& record) { stored.push_back(record); });
    auto presenter = std::make_shared<AudioPresenter>(scenarioScene->GetContext()->Resolve<IAudioSliderView>(),
                                                      std::make_shared<fakes::QuietBgmPlayer>(),
                                                      std::make_shared<fakes::QuietSePlayer>());
    AudioUseCase rules(std::make_shared<AudioEntity>(), std::make_shared<SceneEntity>(std::make_shared<fakes::NoScenes>()),
                       system, std::make_shared<AudioController>(world.Context().Resolve<IAudioDevice>()), presenter,
                       std::make_shared<fakes::FakeCharacterInfoPresenter>(),
                       std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>(),
                       std::make_shared<fakes::FakeSleepInterstitialAdsPresenter>(),
                       std::make_shared<fakes::FakeRewardAdsPresenter>());
    rules.Initialize();
    system->LoadAll(SystemData("Name", 0.2F, 0.7F, {}, {}));

    const std::string bgm = "Screens/Settings/Panel/BGMSlider";
    const std::string se = "Screens/Settings/Panel/SESlider";
    world.ShowNow("Screens/Title");
    ASSERT_TRUE(world.Tap("Screens/Title/SettingsButton"));
    world.Run(400);
    ASSERT_EQ(world.State("Screens/Settings"), ui::UiViewState::Visible);
    EXPECT_FLOAT_EQ(world.Get<ui::Slider>(bgm).Value(), 0.2F);
    EXPECT_FLOAT_EQ(world.Get<ui::Slider>(se).Value(), 0.7F);
    EXPECT_NEAR(HandleAlong(world, bgm), 0.2F, 0.03F);
    EXPECT_NEAR(HandleAlong(world, se), 0.7F, 0.03F);
    EXPECT_FLOAT_EQ(adv.engine.Volume(scenario::SoundChannel::Music), 0.2F);
    EXPECT_FLOAT_EQ(adv.engine.Volume(scenario::SoundChannel::Ambience), 0.7F);
    EXPECT_TRUE(stored.empty());  // showing a volume stores nothing

    // The player drags both; closing the screen stores the pair once.
    const auto at = [&](const std::string& slider, float along) {
        const engine::RectF rect = ui::RectTransform(*world.Find(slider)).ScreenRect();
        world.harness.TapAt({rect.x + rect.width * along, rect.y + rect.height / 2});
    };
    at(bgm, 0.6F);
    at(se, 0.3F);
    EXPECT_NEAR(adv.engine.Volume(scenario::SoundChannel::Music), 0.6F, 0.02F);  // heard at once
    EXPECT_TRUE(stored.empty());
    ASSERT_TRUE(world.Tap("Screens/Settings/Panel/Close"));
    world.Run(400);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_NEAR(system->BgmVolume(), 0.6F, 0.02F);
    EXPECT_NEAR(system->SeVolume(), 0.3F, 0.02F);
    EXPECT_NEAR(stored.back().BgmVolume, 0.6F, 0.02F);
    EXPECT_NEAR(stored.back().SeVolume, 0.3F, 0.02F);

    // A record read later (a load, the cloud's copy) moves the sliders too.
    system->LoadAll(SystemData("Name", 0.9F, 0.1F, {}, {}));
    world.ShowNow("Screens/Settings");
    EXPECT_NEAR(HandleAlong(world, bgm), 0.9F, 0.03F);
    EXPECT_NEAR(HandleAlong(world, se), 0.1F, 0.03F);
    rules.Dispose();
}

TEST(ScreenWindows, AShowTurnedRoundByAHideAndAHideTurnedRoundByAShowCompleteTheScreensWaits) {
    for (const std::string& window : Windows()) {
        SCOPED_TRACE(window);
        ScreensWorld world;
        world.Load();
        world.HideBoot();
        auto& view = world.Get<ui::UiView>(window);
        const engine::ComponentHandle<ui::UiView> handle(std::static_pointer_cast<ui::UiView>(view.shared_from_this()));
        view.SetVisibleImmediately(false);
        world.Run(20);

        // The window's own wait ends as cancelled when turned round; the
        // screens' waits (a boot step, a screen's close) end and go on.
        auto ownShow = view.ShowAsync();
        auto shown = ShowWindowAsync(handle, {});
        world.Run(40);
        EXPECT_EQ(view.State(), ui::UiViewState::Showing);
        auto hidden = HideWindowAsync(handle, {});
        world.Run(1000);
        EXPECT_TRUE(ownShow.IsCanceled());
        EXPECT_TRUE(shown.IsCompleted() && !shown.IsFaulted());
        EXPECT_TRUE(hidden.IsCompleted() && !hidden.IsFaulted());
        EXPECT_EQ(view.State(), ui::UiViewState::NotVisible);

        view.SetVisibleImmediately(true);
        world.Run(20);
        auto goingAway = HideWindowAsync(handle, {});
        world.Run(40);
        EXPECT_EQ(view.State(), ui::UiViewState::Hiding);
        auto back = ShowWindowAsync(handle, {});
        world.Run(1000);
        EXPECT_TRUE(goingAway.IsCompleted() && !goingAway.IsFaulted());
        EXPECT_TRUE(back.IsCompleted() && !back.IsFaulted());
        EXPECT_EQ(view.State(), ui::UiViewState::Visible);

        // A wait whose caller gives up still ends, as cancelled.
        tasks::CancellationTokenSource leave;
        auto abandoned = HideWindowAsync(handle, leave.Token());
        world.Run(40);
        leave.Cancel();
        world.Run(1000);
        EXPECT_TRUE(abandoned.IsCanceled());
    }
}

TEST(ScreenLayout, EveryWindowKeepsItsReferenceLayoutScaledToTheWindowWithNothingOffTheEdge) {
    struct Case {
        int width;
        int height;
    };
    // The reference window, a sharper one of the same shape, the wider
    // shapes of newer phones, and 4:3 tablets (where the whole reference
    // width is kept and the layout gains height).
    for (const Case& size : {Case{1334, 750}, Case{2668, 1500}, Case{1624, 750}, Case{2400, 1080}, Case{2340, 1080},
                             Case{1024, 768}, Case{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ScreensWorld world;
        world.harness.Engine().SetScreenSize(size.width, size.height);
        world.Load();
        world.HideBoot();
        const float scale = std::min(static_cast<float>(size.width) / 1334.0F, static_cast<float>(size.height) / 750.0F);

        // The title's start button: 300 x 76 reference units at every size.
        world.ShowNow("Screens/Title");
        const engine::RectF start = ui::RectTransform(*world.Find("Screens/Title/Start")).ScreenRect();
        EXPECT_NEAR(start.width, 300 * scale, 0.5F);
        EXPECT_NEAR(start.height, 76 * scale, 0.5F);
        // The title's picture covers the whole window in its own shape (the
        // sun stays round on a tablet), cropped at the sides or the top.
        world.Run(2);
        const engine::RectF picture = ui::RectTransform(*world.Find("Screens/Title/Background")).ScreenRect();
        EXPECT_NEAR(picture.width / picture.height, 1334.0F / 750.0F, 0.01F);
        EXPECT_LE(picture.x, 0.5F);
        EXPECT_LE(picture.y, 0.5F);
        EXPECT_GE(picture.XMax(), size.width - 0.5F);
        EXPECT_GE(picture.YMax(), size.height - 0.5F);

        for (const std::string& window : Windows()) {
            auto& view = world.Get<ui::UiView>(window);
            view.SetVisibleImmediately(true);
            world.Run(20);
            test::ExpectInsideWindow(*world.Find(window), window, size.width, size.height);
            view.SetVisibleImmediately(false);
            world.Run(20);
        }
    }
}

}  // namespace
}  // namespace vt
