// The title and settings screens on their real views and scene: the title
// shown and hidden, the settings screen opened from the title, the language
// switched with the settings open, the licence notices, and the web pages the
// support link and the error popup's store button open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensWorld.hpp"
#include "adapters/controllers/IStartButton.hpp"
#include "adapters/controllers/TitleButtonsController.hpp"
#include "adapters/presenters/title/SettingPresenter.hpp"
#include "adapters/presenters/title/TitlePresenter.hpp"
#include "ui/widgets/Image.hpp"
#include "views/title/TitleView.hpp"

namespace vt {
namespace {

using test::ScreensWorld;

// The presenter and the test work on one title view: shows go through the presenter, hides go
// straight to the view. OpenObservable is counted to tell a real showing from a call that changed
// nothing.
TEST(TitleScreen, EveryShowingOfTheTitleIsReportedAndHidingAHiddenTitleDoesNothing) {
    ScreensWorld world;
    world.Load();
    TitlePresenter presenter(world.Context().Resolve<ITitleView>());
    int opened = 0;
    auto subscription = presenter.OpenObservable().Subscribe([&](rx::Unit) { ++opened; });

    auto& title = world.Get<TitleView>("Screens/Title");
    // Nothing has shown the title since Load, so this hide must neither fail nor disturb the
    // state, and it must not stop the showing that follows.
    title.HideView();  // hidden already
    world.Run(600);
    EXPECT_EQ(world.State("Screens/Title"), ui::UiViewState::NotVisible);

    presenter.ShowTitleView();
    world.Run(600);
    EXPECT_EQ(world.State("Screens/Title"), ui::UiViewState::Visible);
    // One showing gives one report; the hide of the hidden title before it added none.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(world.TextAt("Screens/Title/Start/Label"), "New Voyage");

    title.HideView();
    world.Run(600);
    EXPECT_EQ(world.State("Screens/Title"), ui::UiViewState::NotVisible);
    presenter.ShowTitleView();
    world.Run(600);
    // The observable stays live after a hide: the second showing raises the count from 1 to 2.
    EXPECT_EQ(opened, 2);
}

TEST(TitleScreen, TheStartButtonHidesTheTitleAndTheOtherButtonsOpenTheirScreens) {
    ScreensWorld world;
    world.Load();
    // The tests here that tap call HideBoot first; those that only show, hide or read texts do
    // without it.
    world.HideBoot();
    world.ShowNow("Screens/Title");

    // A tap that reaches no button ends the test here, so the state checks below are not read
    // after a press that never happened.
    ASSERT_TRUE(world.Tap("Screens/Title/SettingsButton"));
    world.Run(400);
    EXPECT_EQ(world.State("Screens/Settings"), ui::UiViewState::Visible);
    // The settings are closed and seen to be gone before the next tap goes to the title's own
    // Continue button. The load screen is closed the same way before Start is tapped.
    ASSERT_TRUE(world.Tap("Screens/Settings/Panel/Close"));
    world.Run(400);
    EXPECT_EQ(world.State("Screens/Settings"), ui::UiViewState::NotVisible);

    ASSERT_TRUE(world.Tap("Screens/Title/Continue"));
    world.Run(400);
    EXPECT_EQ(world.State("Screens/LoadScreen"), ui::UiViewState::Visible);
    ASSERT_TRUE(world.Tap("Screens/LoadScreen/Close"));
    world.Run(400);
    EXPECT_EQ(world.State("Screens/LoadScreen"), ui::UiViewState::NotVisible);

    // The start reaches the title's controller once, and the title goes.
    TitleButtonsController buttons(world.Context().Resolve<IStartButton>());
    // The counter begins after the settings and load screen taps, so it holds only what the Start
    // tap sends. A result of 2 would mean that one press was delivered twice.
    int starts = 0;
    auto subscription = buttons.GameStartObservable().Subscribe([&](rx::Unit) { ++starts; });
    ASSERT_TRUE(world.Tap("Screens/Title/Start"));
    world.Run(400);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(world.State("Screens/Title"), ui::UiViewState::NotVisible);
    // The controller is disposed while the world that supplied its IStartButton still exists.
    buttons.Dispose();
}

// The world starts in Japanese so that the first heading is a baseline; without it the English
// texts below could have been there from the start.
TEST(SettingsScreen, ALanguageSwitchRedrawsItsListedTextsAndTheLogoAtOnceEvenWhileHidden) {
    ScreensWorld world(Language::Japanese);
    world.Load();
    SettingPresenter presenter(world.Context().Resolve<ISettingView>());
    EXPECT_EQ(world.TextAt("Screens/Settings/Panel/Heading"), "設定");

    // The language changes first and ResetTitle follows. No Run comes between them and the checks,
    // so the new texts and the logo must be in place when ResetTitle returns, not some frames
    // later.
    world.localize->ChangeLanguage(Language::English);
    presenter.ResetTitle();
    EXPECT_EQ(world.State("Screens/Settings"), ui::UiViewState::NotVisible);
    EXPECT_EQ(world.TextAt("Screens/Settings/Panel/Heading"), "Settings");
    EXPECT_EQ(world.TextAt("Screens/Settings/Panel/LicenseButton/Label"), "Licences");
    // The logo belongs to the title screen, so this shows that the redraw reaches beyond the
    // settings screen's own labels.
    EXPECT_EQ(world.Get<ui::Image>("Screens/Title/Logo").SpriteKey(), "sprites/title/logo-en");

    presenter.Open();
    world.Run(400);
    EXPECT_EQ(world.State("Screens/Settings"), ui::UiViewState::Visible);
}

TEST(SettingsScreen, TheSupportLinkOpensThePageOfTheCurrentLanguage) {
    struct Case {
        Language language;
        const char* page;
    };
    // The language is given when the world is built, so each row gets a fresh world, and with it a
    // browser that has recorded nothing yet.
    for (const Case& row : {Case{Language::English, "https://vantorel.example/en/support"},
                            Case{Language::Japanese, "https://vantorel.example/ja/support"}}) {
        ScreensWorld world(row.language);
        world.Load();
        world.HideBoot();
        world.ShowNow("Screens/Settings");
        ASSERT_TRUE(world.Tap("Screens/Settings/Panel/SupportButton"));
        // The whole list is compared: one tap opens exactly one page, and it is the page of this
        // row's language.
        EXPECT_EQ(world.browser->Opened(), std::vector<std::string>{row.page});
    }
}

TEST(SettingsScreen, TheLicencePageShowsTheWholeNoticesFile) {
    ScreensWorld world;
    world.Load();
    world.HideBoot();
    world.ShowNow("Screens/Settings");
    ASSERT_TRUE(world.Tap("Screens/Settings/Panel/LicenseButton"));
    world.Run(400);
    EXPECT_EQ(world.State("Screens/License"), ui::UiViewState::Visible);
    // The text is matched whole, including the line break at its end, so a cut or trimmed notice
    // would fail.
    EXPECT_EQ(world.TextAt("Screens/License/Panel/Notices"), "SDL2: zlib licence\nfmt: MIT licence\n");
    ASSERT_TRUE(world.Tap("Screens/License/Panel/Close"));
    world.Run(400);
    EXPECT_EQ(world.State("Screens/License"), ui::UiViewState::NotVisible);
    // Closing the licence page uncovers the settings, which stayed visible beneath it.
    EXPECT_EQ(world.State("Screens/Settings"), ui::UiViewState::Visible);
}

TEST(UrlOpening, OnlyWebAddressesOfPrintableCharactersAreOpened) {
    engine::RecordingUrlOpener browser;
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& row : {Case{"https://vantorel.example/en/support", true}, Case{"HTTP://vantorel.example", true},
                            Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                            Case{"https://", false}, Case{"https://a.example/x y", false},
                            Case{"https://a.example/\n", false}, Case{"", false}}) {
        EXPECT_EQ(browser.OpenUrl(row.url), row.opened) << row.url;
    }
    // Only the two accepted addresses are recorded, in call order and spelled as given: "HTTP" is
    // not turned into lower case.
    EXPECT_EQ(browser.Opened(), (std::vector<std::string>{"https://vantorel.example/en/support",
                                                          "HTTP://vantorel.example"}));
}

}  // namespace
}  // namespace vt
