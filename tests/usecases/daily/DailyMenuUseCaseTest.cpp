// The menus of free play: the pause while the side menu, the calendar or the
// tutorial is open, every side-menu entry, the props that open the tutorial
// and the calendar, the calendar's contents, the hidden time-skip window of
// the first day, the information bar and the time skip, and the event save
// and load buttons switched off.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DailyWorld.hpp"
#include "domain/EventKey.hpp"
#include "domain/Interest.hpp"
#include "domain/PropKey.hpp"
#include "domain/Weather.hpp"
#include "support/controllers/FakeEventLoadButtonController.hpp"
#include "support/controllers/FakeEventSaveButtonController.hpp"
#include "support/controllers/FakeTimeSkipButtonController.hpp"
#include "support/presenters/FakeCalendarPresenter.hpp"
#include "support/presenters/FakeCharacterListPresenter.hpp"
#include "support/presenters/FakeInformationUiPresenter.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeSettingPresenter.hpp"
#include "support/presenters/FakeSideMenuPresenter.hpp"
#include "support/presenters/FakeTutorialPresenter.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "usecases/daily/DailyMenuUseCase.hpp"
#include "usecases/daily/DailySaveButtonHandler.hpp"
#include "usecases/daily/DisplayUseCase.hpp"

namespace vt {
namespace {

using testing::DailyWorld;
using Names = std::vector<std::string>;

// Holds the world, the fakes and at most one instance of each use case. The use cases start only
// when a test calls StartMenu or StartDisplay, because they read the clock, the name and the month
// while starting: a test sets these up first.
struct Menus {
    explicit Menus(SceneName room = SceneName::PlayersRoom) : world(room) {}
    // A test usually starts only one of the two use cases, so the other pointer is still null
    // here.
    ~Menus() {
        if (menu) {
            menu->Dispose();
        }
        if (display) {
            display->Dispose();
        }
    }
    void StartMenu() {
        menu = std::make_shared<DailyMenuUseCase>(
            world.signalBus, world.event, world.player, world.relationship, world.saveData,
            world.time, world.transit, calendar, characterList, contents, load, save, setting,
            sideMenu, world.triggers, tutorial, world.scheduler);
        menu->Initialize();
    }
    // Kept apart from StartMenu, so that a display test is not disturbed by the menus' own pauses.
    void StartDisplay() {
        display = std::make_shared<DisplayUseCase>(world.signalBus, world.player, world.time,
                                                   world.transit, world.scene, world.weather,
                                                   timeSkip, hud, world.fades);
        display->Initialize();
    }

    // Declared first and so destroyed last: the use cases below are built from its parts.
    DailyWorld world;
    std::shared_ptr<fakes::FakeCalendarPresenter> calendar =
        std::make_shared<fakes::FakeCalendarPresenter>();
    std::shared_ptr<fakes::FakeCharacterListPresenter> characterList =
        std::make_shared<fakes::FakeCharacterListPresenter>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeLoadPresenter> load = std::make_shared<fakes::FakeLoadPresenter>();
    std::shared_ptr<fakes::FakeSavePresenter> save = std::make_shared<fakes::FakeSavePresenter>();
    std::shared_ptr<fakes::FakeSettingPresenter> setting =
        std::make_shared<fakes::FakeSettingPresenter>();
    std::shared_ptr<fakes::FakeSideMenuPresenter> sideMenu =
        std::make_shared<fakes::FakeSideMenuPresenter>();
    std::shared_ptr<fakes::FakeTutorialPresenter> tutorial =
        std::make_shared<fakes::FakeTutorialPresenter>();
    std::shared_ptr<fakes::FakeTimeSkipButtonController> timeSkip =
        std::make_shared<fakes::FakeTimeSkipButtonController>();
    std::shared_ptr<fakes::FakeInformationUiPresenter> hud =
        std::make_shared<fakes::FakeInformationUiPresenter>();
    // Stays null until StartMenu is called, and the destructor relies on that.
    std::shared_ptr<DailyMenuUseCase> menu;
    std::shared_ptr<DisplayUseCase> display;
};

// One step of opening and closing menus, and the pauses and resumes fired so
// far once a frame has sampled the open state.
struct MenuStep {
    enum class Menu { Side, Calendar, Tutorial } menu;
    bool open;
    // A running total since the test began, not the number for this step. The same goes for
    // resumes.
    int pauses;
    int resumes;
};

struct OpenCase {
    const char* name;
    // The steps run in order on one set of menus, so each one starts from what the earlier ones
    // left open.
    std::vector<MenuStep> steps;
};

class OpenMenus : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenMenus, PlayPausesWhileAMenuIsOpen) {
    Menus menus;
    menus.StartMenu();
    for (const MenuStep& step : GetParam().steps) {
        switch (step.menu) {
            case MenuStep::Menu::Side:
                menus.sideMenu->IsOpenSubject.OnNext(step.open);
                break;
            case MenuStep::Menu::Calendar:
                menus.calendar->IsOpenSubject.OnNext(step.open);
                break;
            case MenuStep::Menu::Tutorial:
                menus.tutorial->IsOpenSubject.OnNext(step.open);
                break;
        }
        // The open state is sampled once a frame, so without this frame the counts would still be
        // those of the step before.
        menus.world.Frames(1);
        EXPECT_EQ(menus.world.pauseCount, step.pauses);
        EXPECT_EQ(menus.world.resumeCount, step.resumes);
    }
}

using M = MenuStep::Menu;

// In CalendarOverTheSideMenu the first menu pauses, the second adds no pause, closing the side
// menu changes nothing while the calendar is open, and closing the calendar resumes: 1/0, 1/0,
// 1/0, 1/1. The tutorial differs, since closing it resumes even though the side menu never closed.
// A menu that reports closed at the start must not fire a resume without a pause.
INSTANTIATE_TEST_SUITE_P(
    Sequences, OpenMenus,
    ::testing::Values(
        OpenCase{"SideMenuOpenAndClosed", {{M::Side, true, 1, 0}, {M::Side, false, 1, 1}}},
        OpenCase{"CalendarOverTheSideMenu",
                 {{M::Side, true, 1, 0},
                  {M::Calendar, true, 1, 0},
                  {M::Side, false, 1, 0},
                  {M::Calendar, false, 1, 1}}},
        OpenCase{"TheTutorialClosingResumesEvenWithTheSideMenuOpen",
                 {{M::Side, true, 1, 0}, {M::Tutorial, true, 1, 0}, {M::Tutorial, false, 1, 1}}},
        OpenCase{"AClosedMenuAtTheStartFiresNothing", {{M::Side, false, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyMenuUseCase, TheSideMenuShowsTheNameAndThePauseOfTheWholeGame) {
    Menus menus;
    // Set before StartMenu, because the name is handed over when the side menu is constructed, and
    // that happens once.
    menus.world.saveData->PlayersNameString = "Kai";
    menus.StartMenu();
    EXPECT_EQ(menus.sideMenu->ConstructCalls.All(),
              (std::vector<std::tuple<std::string, std::string>>{{"Kai", ""}}));
    menus.world.signalBus->Fire<PauseSignal>();
    menus.world.signalBus->Fire<ResumeSignal>();
    // The side menu follows the signals on the bus, whoever fired them, and not only the pauses
    // that come from the menus.
    EXPECT_EQ(menus.sideMenu->SetPauseCalls.All(), (std::vector<bool>{true, false}));
}

TEST(DailyMenuUseCase, EachSideMenuEntry) {
    Menus menus;
    // The use case awaits the list until it is closed. Completing at once lets the entry run to
    // its end.
    menus.characterList->OpenAsyncCalls.CompleteAtOnce();
    // The judge refills the reachable events inside the refresh.
    rx::Subscription judge = menus.world.event->RefreshReachableObservable().Subscribe([&] {
        // Set inside the subscription and not before the test, so the list can be right only if
        // the use case asks for a refresh before it reads the reachable events.
        menus.world.event->SetReachable(EventKey::B_AYATSURUMONO);
        menus.world.event->SetReachable(EventKey::J_CHIENOYAKATA);
    });
    // 100 points of interest lift Benten to the rank Black, whose colour is expected below.
    menus.world.relationship->Up(CharacterEnum::Benten, Interest(100));
    menus.StartMenu();

    menus.sideMenu->SaveSubject.OnNext(rx::Unit{});
    EXPECT_EQ(menus.save->OpenCalls.Count(), 1u);
    menus.sideMenu->LoadSubject.OnNext(rx::Unit{});
    EXPECT_EQ(menus.load->OpenCalls.Count(), 1u);
    menus.sideMenu->SettingSubject.OnNext(rx::Unit{});
    EXPECT_EQ(menus.setting->OpenCalls.Count(), 1u);

    menus.sideMenu->EventSubject.OnNext(rx::Unit{});
    ASSERT_EQ(menus.characterList->OpenAsyncCalls.Count(), 1u);
    const auto& listed = menus.characterList->OpenAsyncCalls.Last();
    // The two reachable events give two characters, Benten and Jurojin. Characters without a
    // reachable event are not listed.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.at(CharacterEnum::Benten),
              Interest::GetColorFromRelationship(RelationshipRank::Black));
    // Jurojin's interest was not touched, so the expected colour is worked out from the rank he
    // has in this world and not written down as a fixed value.
    EXPECT_EQ(
        listed.at(CharacterEnum::Jurojin),
        Interest::GetColorFromRelationship(
            menus.world.relationship->Map().Get(CharacterEnum::Jurojin).GetRelationshipRank()));

    // Tried last, because this entry leaves the scene that the other entries work in.
    menus.sideMenu->TitleSubject.OnNext(rx::Unit{});
    // The change of scene runs over several frames, and 30 are enough for it to finish.
    menus.world.Frames(30);
    EXPECT_EQ(menus.world.scenes->Names(), (Names{"Common", "Scenario"}));
    EXPECT_EQ(menus.world.player->GameField().SceneName(), SceneName::Common);
}

TEST(DailyMenuUseCase, TheBookshelfOpensTheTutorialAndTheCalendarPropTheCalendar) {
    Menus menus;
    menus.StartMenu();
    // Paused or not.
    menus.world.signalBus->Fire<PauseSignal>();
    menus.world.triggers->TouchedPropSubject.OnNext(PropKey::PlayersRoomBookShelf);
    menus.world.triggers->TouchedPropSubject.OnNext(PropKey::Calendar);
    // Lock opens neither menu, which is why both counts below stay at one.
    menus.world.triggers->TouchedPropSubject.OnNext(PropKey::Lock);
    EXPECT_EQ(menus.tutorial->ShowTutorialCalls.Count(), 1u);
    EXPECT_EQ(menus.calendar->ShowCalendarCalls.Count(), 1u);
}

TEST(DailyMenuUseCase, TheCalendarListsTheTitledEventsOfEachDay) {
    Menus menus;
    menus.world.Done(EventKey::G_OPENING, GameDate::Mutsuki);
    // Done in Yayoi but given no title below, so the calendar must leave it out, although another
    // event of the same day is listed.
    menus.world.Done(EventKey::B_AYATSURUMONO, GameDate::Yayoi);
    menus.world.Done(EventKey::B_KANOJONOSHINEN, GameDate::Yayoi);
    menus.contents->Rows[EventKey::G_OPENING].Title = "Departure";
    menus.contents->Rows[EventKey::B_KANOJONOSHINEN].Title = "Her belief";
    // The saved month goes to the calendar as it is and decides which page it starts on.
    menus.world.saveData->Month = 2;
    menus.StartMenu();

    ASSERT_EQ(menus.calendar->ConstructCalls.Count(), 1u);
    const auto& [days, month] = menus.calendar->ConstructCalls.Last();
    EXPECT_EQ(month, 2);
    using Day = std::vector<std::pair<EventKey, std::string>>;
    EXPECT_EQ(days.at(GameDate::Mutsuki), (Day{{EventKey::G_OPENING, "Departure"}}));
    EXPECT_EQ(days.at(GameDate::Yayoi), (Day{{EventKey::B_KANOJONOSHINEN, "Her belief"}}));
    // A day without events still has an entry with an empty list. Were the entry missing, at()
    // would throw.
    EXPECT_TRUE(days.at(GameDate::Shiwasu).empty());
}

struct SkipCase {
    const char* name;
    GameDate date;
    GameTime time;
    // Whether the button is expected to be hidden as soon as the menu starts at this date and
    // time.
    bool hidden;
};

class SkipButtonWindow : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipButtonWindow, HiddenOnTheFirstAfternoonOnly) {
    const SkipCase& c = GetParam();
    Menus menus;
    // The clock is set before the start, so this checks the state found at the start. The next
    // test checks a clock that runs into the window.
    menus.world.SetClock(c.date, c.time);
    menus.StartMenu();
    // Any call counts as hiding here. Outside the window the use case must make no call at all,
    // not even one that shows the button.
    EXPECT_EQ(!menus.sideMenu->HideSkipButtonCalls.Empty(), c.hidden);
}

// The window runs from 15:46 to 17:15 on Mutsuki, both ends included: one minute before or after,
// the button stays. The last case lies within those hours but on another date.
INSTANTIATE_TEST_SUITE_P(
    Times, SkipButtonWindow,
    ::testing::Values(SkipCase{"At1545", GameDate::Mutsuki, {15, 45}, false},
                      SkipCase{"At1546", GameDate::Mutsuki, {15, 46}, true},
                      SkipCase{"At1715", GameDate::Mutsuki, {17, 15}, true},
                      SkipCase{"At1716", GameDate::Mutsuki, {17, 16}, false},
                      SkipCase{"KisaragiAt1600", GameDate::Kisaragi, {16, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyMenuUseCase, TheSkipButtonHidesWhenTheClockReachesTheWindow) {
    Menus menus;
    menus.world.SetClock(GameDate::Mutsuki, {15, 45});
    menus.StartMenu();
    EXPECT_TRUE(menus.sideMenu->HideSkipButtonCalls.Empty());
    // One minute takes the clock from 15:45 to 15:46, the first minute of the window.
    menus.world.time->TimeIncrement(1);
    // Compares all the calls, so the button must be hidden exactly once.
    EXPECT_EQ(menus.sideMenu->HideSkipButtonCalls.All(), std::vector<bool>{true});
}

TEST(DisplayUseCase, TheInformationBarFollowsTheClockTheMonthAndTheWeather) {
    Menus menus;
    menus.world.SetClock(GameDate::Yayoi, {9, 5});
    menus.StartDisplay();
    // Starting the use case fills in each view once without waiting for a change. Hours and
    // minutes are padded to two digits: 9:05 reads 09:05.
    EXPECT_EQ(menus.hud->UpdateTimeViewCalls.All(), std::vector<std::string>{"09:05"});
    EXPECT_EQ(menus.hud->UpdateMonthViewCalls.All(),
              std::vector<std::string>{GameDate::Yayoi.ToString()});
    EXPECT_EQ(menus.hud->UpdateWeatherViewCalls.Count(), 1u);

    menus.world.time->TimeIncrement(1);
    EXPECT_EQ(menus.hud->UpdateTimeViewCalls.Last(), "09:06");
    menus.world.weather->ChangeWeather(Weather(Weather::Type::Snowy));
    // The weather view is updated by the change alone, with no frame or clock step in between.
    EXPECT_EQ(menus.hud->UpdateWeatherViewCalls.Last(), Weather(Weather::Type::Snowy));
}

TEST(DisplayUseCase, ATimeSkipAtHalfPastElevenLandsAtHalfPastMidnightOfTheNextDay) {
    // The player stands on the deck, so the skip has to come back to that room and not to the
    // default one.
    Menus menus(SceneName::Deck);
    menus.world.SetClock(GameDate::Yayoi, {23, 30});
    std::vector<Coordinate> placed;
    // Subscribed before the display starts, so that no placement is missed.
    rx::Subscription placement = menus.world.player->QuickMoveObservable().Subscribe(
        [&](const Coordinate& point) { placed.push_back(point); });
    menus.StartDisplay();
    menus.timeSkip->TimeSkipSubject.OnNext(rx::Unit{});
    // The skip fades, moves the clock and loads scenes over several frames. Checked sooner, it
    // would be only half done.
    menus.world.Frames(30);

    // One hour added to 23:30 passes midnight: the time wraps to 00:30, and the date below moves
    // from Yayoi to Uduki.
    EXPECT_EQ(menus.world.time->TimeReactiveProperty().Value(), GameTime(0, 30));
    EXPECT_EQ(menus.world.time->DateReactiveProperty().Value(), GameDate::Uduki);
    EXPECT_EQ(menus.world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Daily"}));
    // The player is put in place once, although the scenes are loaded anew.
    EXPECT_EQ(placed.size(), 1u);
    // Exactly one pair of fades, in this order: a second fade or a missing one would fail here.
    EXPECT_EQ(menus.world.fades->TransitionAsyncCalls.All(),
              (std::vector<Fade>{Fade::In, Fade::Out}));
    // The skip covers itself with the fades and fires no pause signal.
    EXPECT_EQ(menus.world.pauseCount, 0);
}

TEST(DisplayUseCase, ATimeSkipWhilePausedIsIgnored) {
    Menus menus;
    menus.StartDisplay();
    // The signal is the only difference from a skip that works, so the pause must be what holds it
    // back.
    menus.world.signalBus->Fire<PauseSignal>();
    menus.timeSkip->TimeSkipSubject.OnNext(rx::Unit{});
    menus.world.Frames(30);
    EXPECT_TRUE(menus.world.fades->TransitionAsyncCalls.Empty());
    // Noon is where the world's clock starts when a test does not set it, so this shows that the
    // time has not moved.
    EXPECT_EQ(menus.world.time->TimeReactiveProperty().Value(), GameTime::Noon);
}

TEST(DailySaveButtonHandler, SwitchesOffTheEventSaveAndLoadButtons) {
    auto save = std::make_shared<fakes::FakeEventSaveButtonController>();
    auto load = std::make_shared<fakes::FakeEventLoadButtonController>();
    DailySaveButtonHandler handler(save, load);
    handler.Initialize();
    EXPECT_EQ(save->DeactivateCalls.Count(), 1u);
    EXPECT_EQ(load->DeactivateCalls.Count(), 1u);
    // Starting the handler must not switch the save button on, not even for a moment before it
    // goes off.
    EXPECT_TRUE(save->ActivateCalls.Empty());
    handler.Dispose();
}

}  // namespace
}  // namespace vt
