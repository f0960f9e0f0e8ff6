// What every screen around play shares: the sound sliders and the language
// buttons of the settings reaching their controllers, each window's show and
// hide completing for whoever waits on them also when the other interrupts it,
// and the 1334 x 750 layout scaled to phone windows of other sizes and shapes
// with nothing pushed off the edge.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreensWorld.hpp"
#include "adapters/controllers/AudioController.hpp"
#include "adapters/controllers/IAudioDevice.hpp"
#include "rx/CompositeDisposable.hpp"
#include "ui/layout/RectTransform.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"
#include "views/WindowTransitions.hpp"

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

TEST(ScreenLayout, EveryWindowKeepsItsReferenceLayoutScaledToThePhonesWindowWithNothingOffTheEdge) {
    struct Case {
        int width;
        int height;
    };
    // The reference window, a sharper one of the same shape, and the wider
    // shapes of newer phones.
    for (const Case& size : {Case{1334, 750}, Case{2668, 1500}, Case{1624, 750}, Case{2400, 1080}, Case{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ScreensWorld world;
        world.harness.Engine().SetScreenSize(size.width, size.height);
        world.Load();
        world.HideBoot();
        const float scale = static_cast<float>(size.height) / 750.0F;

        // The title's start button: 300 x 76 reference units at every size.
        world.ShowNow("Screens/Title");
        const engine::RectF start = ui::RectTransform(*world.Find("Screens/Title/Start")).ScreenRect();
        EXPECT_NEAR(start.width, 300 * scale, 0.5F);
        EXPECT_NEAR(start.height, 76 * scale, 0.5F);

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
