/*
 * Checks the presenters of the HUD, side menu, calendar and tutorial from both ends: what their
 * views are told, and what their subscribers hear. The information presenter runs over plain
 * recording objects, while the other three run over real widgets of the Daily scene on a headless
 * engine. MenuWorld loads that scene and builds the views from object paths, so the scene must be
 * in place before any view is made. Taps on widgets travel through view and presenter into
 * recorded lists. Windows are animated, so tests let time pass after opening or closing one.
 */
#include "adapters/presenters/hud/InformationUiPresenter.hpp"
#include "adapters/presenters/hud/SideMenuPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/calendar/CalendarPresenter.hpp"
#include "adapters/presenters/tutorial/TutorialPresenter.hpp"
#include "domain/EventKey.hpp"
#include "rx/CompositeDisposable.hpp"
#include "screens/DailyScreens.hpp"
#include "screens/ScreenViews.hpp"

namespace vt {
namespace {

using test::EngineHarness;
using test::Widget;

// The HUD's five views in one recording object: what each was last told.
struct RecordingHud final : IClockView, IHpView, IInformationView, IMonthDisplayView, IWeatherIconView {
    // One list for all the views keeps the order of calls across them, which separate lists would
    // lose.
    std::vector<std::string> calls;
    void SetText(const std::string& text) override { calls.push_back("text " + text); }
    // std::to_string writes six decimals, so 0.25 is recorded as "hp 0.250000".
    void SetHpBar(float percent) override { calls.push_back("hp " + std::to_string(percent)); }
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    void SetIcon(Weather weather) override { calls.push_back("icon " + EnumName(weather.WeatherType())); }
};

// Tells the clock from the month, which share the text operation's name.
struct RecordingMonth final : IMonthDisplayView {
    std::vector<std::string> months;
    void SetText(const std::string& text) override { months.push_back(text); }
};

TEST(InformationUiPresenter, SendsEachUpdateToTheViewThatShowsIt) {
    auto hud = std::make_shared<RecordingHud>();
    auto month = std::make_shared<RecordingMonth>();
    // The month goes to its own object and the other four places share one. A month sent to the
    // clock by mistake would show up as an extra "text" line in the shared list.
    InformationUiPresenter presenter(hud, hud, hud, month, hud);

    presenter.UpdateTimeView("07:30");
    presenter.UpdateMonthView("睦月");
    presenter.UpdateWeatherView(Weather(Weather::Type::Snowy));
    presenter.UpdateHpView(0.25F);
    presenter.Hide();
    presenter.Show();

    // Exact equality also shows that Hide and Show are each passed on once, although the same
    // object stands behind several views.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"text 07:30", "icon Snowy", "hp 0.250000", "hide", "show"}));
    EXPECT_EQ(month->months, std::vector<std::string>{"睦月"});
}

// The Daily scene's menus on the headless engine, with the presenters over them.
struct MenuWorld {
    // The first member is the last to be destroyed, so the engine outlives the views and the
    // presenter built on its objects.
    EngineHarness harness;
    std::shared_ptr<test::UiSideMenuView> sideMenuView;
    std::shared_ptr<test::UiCalendarView> calendarView;
    std::shared_ptr<test::UiTutorialView> tutorialView;
    std::unique_ptr<SideMenuPresenter> sideMenu;
    rx::CompositeDisposable subscriptions;
    std::vector<std::string> heard;

    MenuWorld() {
        harness.AddScene("Daily", test::DailyScreensScene);
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_NE(harness.Load("Daily"), nullptr);
        harness.Step();
        sideMenuView = std::make_shared<test::UiSideMenuView>(harness, "Daily/Hud");
        calendarView = std::make_shared<test::UiCalendarView>(harness, "Daily/Popups/Calendar");
        tutorialView = std::make_shared<test::UiTutorialView>(harness, "Daily/Popups/Tutorial");
        // The presenter is made but not initialised, so a test can also check what happens before
        // Initialize.
        sideMenu = std::make_unique<SideMenuPresenter>(sideMenuView);
    }

    void Listen() {
        // Builds a handler that writes a fixed word. The word is captured by copy, since the
        // handler lives on after Listen has returned.
        auto note = [this](std::string what) {
            return [this, what](rx::Unit) { heard.push_back(what); };
        };
        sideMenu->IsOpenObservable()
            .Subscribe([this](bool open) { heard.push_back(open ? "menu open" : "menu closed"); })
            .AddTo(subscriptions);
        sideMenu->SaveObservable().Subscribe(note("save")).AddTo(subscriptions);
        sideMenu->LoadObservable().Subscribe(note("load")).AddTo(subscriptions);
        sideMenu->SettingObservable().Subscribe(note("setting")).AddTo(subscriptions);
        sideMenu->EventObservable().Subscribe(note("event")).AddTo(subscriptions);
        sideMenu->TitleObservable().Subscribe(note("title")).AddTo(subscriptions);
    }

    // Taps and lets the window's quarter-second animation run out.
    void TapAndSettle(const std::string& path) {
        EXPECT_TRUE(harness.Tap(path)) << path;
        // 300 ms covers the 250 ms animation with a little to spare, so the next tap meets a
        // window at rest.
        harness.Advance(300);
    }
};

TEST(SideMenuPresenter, OpensClosesAndRelaysEveryButtonOnlyWhileInitialised) {
    MenuWorld world;
    world.Listen();

    // Before the Daily scene's container initialised: a click reaches no rule.
    Widget<ui::Button>(world.harness, "Daily/Hud/Menu/Save").Click();
    EXPECT_TRUE(world.heard.empty());

    // The subscriptions were made before this call, so those who listen early must still be served
    // once the relay starts.
    world.sideMenu->Initialize();
    world.TapAndSettle("Daily/Hud/MenuButton");
    // Settings last: its window opens over the menu.
    for (const char* button : {"Save", "Load", "Event", "Title", "Setting"}) {
        // No time passes between the taps: these buttons leave the menu open, so the next one can
        // be tapped at once.
        EXPECT_TRUE(world.harness.Tap(std::string("Daily/Hud/Menu/") + button)) << button;
    }
    world.harness.Advance(300);
    // The settings window lies over the menu and has to be closed first, or the menu's own close
    // button could not be reached.
    world.TapAndSettle("Daily/Popups/Settings/Close");
    world.TapAndSettle("Daily/Hud/Menu/Close");
    EXPECT_EQ(world.heard, (std::vector<std::string>{"menu open", "save", "load", "event", "title",
                                                     "setting", "menu closed"}));

    // A closed menu takes no taps, and after Dispose nothing is relayed.
    world.heard.clear();
    EXPECT_FALSE(world.harness.Tap("Daily/Hud/Menu/Save"));
    world.sideMenu->Dispose();
    // The menu button still takes the tap and the click below still reaches its widget. Only the
    // relay has ended, so nothing may be heard.
    world.TapAndSettle("Daily/Hud/MenuButton");
    Widget<ui::Button>(world.harness, "Daily/Hud/Menu/Save").Click();
    EXPECT_TRUE(world.heard.empty());
}

TEST(SideMenuPresenter, FillsUnknownNameAndTitle) {
    struct Case {
        std::string name, title, shownName, shownTitle;
    };
    // Name and title are filled in separately, so the rows cover each mix of given and empty.
    const std::vector<Case> cases{
        {"", "", "？？？", "＊＊＊＊＊＊＊＊＊"},
        {"", "X", "？？？", "X"},
        {"ミナト", "", "ミナト", "＊＊＊＊＊＊＊＊＊"},
        {"Minato", "Captain", "Minato", "Captain"},
    };
    MenuWorld world;
    for (const Case& c : cases) {
        // The same world serves all rows, so each call must replace the texts of the row before.
        // The third row needs the stars back after the second has shown "X".
        world.sideMenu->Construct(c.name, c.title);
        EXPECT_EQ(Widget<ui::Text>(world.harness, "Daily/Hud/Menu/PlayersName").GetText(), c.shownName);
        EXPECT_EQ(Widget<ui::Text>(world.harness, "Daily/Hud/Menu/PlayersTitle").GetText(), c.shownTitle);
    }
}

TEST(SideMenuPresenter, PauseTakesTheButtonsAwayAndResumeGivesTheSkipButtonBack) {
    MenuWorld world;
    auto& skip = Widget<ui::Button>(world.harness, "Daily/Hud/SkipButton");
    engine::GameObject* menuButton = world.harness.Find("Daily/Hud/MenuButton");

    // Hiding the skip button alone only makes it unusable and leaves the menu button in place.
    world.sideMenu->HideSkipButton(true);
    EXPECT_FALSE(skip.Interactable());
    EXPECT_TRUE(menuButton->ActiveSelf());

    // The two buttons are taken away in different ways: the menu button becomes inactive, while
    // the skip button only stops being usable. The checks differ for that reason.
    world.sideMenu->SetPause(true);
    EXPECT_FALSE(menuButton->ActiveSelf());
    EXPECT_FALSE(skip.Interactable());

    // Resuming makes the skip button usable even after it was hidden alone.
    world.sideMenu->SetPause(false);
    EXPECT_TRUE(menuButton->ActiveSelf());
    EXPECT_TRUE(skip.Interactable());
}

TEST(CalendarPresenter, RelaysItsOpenStateAndDropsUntitledEvents) {
    MenuWorld world;
    CalendarPresenter calendar(world.calendarView);
    std::vector<bool> states;
    calendar.IsOpenObservable().Subscribe([&](bool open) { states.push_back(open); }).AddTo(world.subscriptions);

    std::map<GameDate, std::vector<std::pair<EventKey, std::string>>> seen;
    // Each of the 12 months gets an entry, even an empty one, so the calendar can be checked for
    // keeping months without events.
    for (std::int32_t month = 0; month < 12; ++month) {
        seen[GameDate(month)] = {};
    }
    const EventKey crewEvent = EventKey::D_GOCHISO;
    const EventKey playerEvent = EventKey::G_OPENING_S01;  // the player's own story
    const EventKey untitled = EventKey::E_TSURISHITEAMISEZU;
    // The untitled event stands between two titled ones. Three entries go in and two come out, in
    // the same order and each under the character found from its key.
    seen[GameDate(0)] = {{crewEvent, "The first watch"}, {untitled, ""}, {playerEvent, "Waking up"}};
    // This month holds only an untitled event. It must end up empty but still be there, so the
    // count stays at 12.
    seen[GameDate(3)] = {{untitled, ""}};
    calendar.Construct(seen, 3);

    // Fatal, because months 0 and 3 are read below.
    ASSERT_EQ(world.calendarView->Months.size(), 12U);
    EXPECT_EQ(world.calendarView->SelectedMonth, 3);
    EXPECT_EQ(world.calendarView->Months[0],
              (ICalendarView::MonthEvents{{CharacterEnum::Daikoku, "The first watch"},
                                          {CharacterEnum::Player, "Waking up"}}));
    EXPECT_TRUE(world.calendarView->Months[3].empty());

    calendar.ShowCalendar();
    world.harness.Advance(300);
    world.TapAndSettle("Daily/Popups/Calendar/Close");
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    calendar.Dispose();
    // The window may still open after Dispose, but its state must no longer reach the subscriber,
    // so the list keeps its two entries.
    calendar.ShowCalendar();
    world.harness.Advance(300);
    EXPECT_EQ(states.size(), 2U);
}

TEST(TutorialPresenter, BuildsItsPagesOnceAndRelaysItsOpenState) {
    MenuWorld world;
    TutorialPresenter tutorial(world.tutorialView);
    // The pages are built in the presenter's constructor, before the tutorial is first opened.
    EXPECT_EQ(world.tutorialView->ConstructCount, 1);
    std::vector<bool> states;
    tutorial.IsOpenObservable().Subscribe([&](bool open) { states.push_back(open); }).AddTo(world.subscriptions);

    // Opened twice because one opening could not show a rebuild. Two rounds give four states, and
    // the build count must still be 1.
    for (int opening = 0; opening < 2; ++opening) {
        tutorial.ShowTutorial();
        world.harness.Advance(300);
        world.TapAndSettle("Daily/Popups/Tutorial/Close");
    }
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(world.tutorialView->ConstructCount, 1);
}

}  // namespace
}  // namespace vt
