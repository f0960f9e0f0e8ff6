// Sleep in a whole daily world: the bed (the scenario's sleep command, with and
// without a length), falling asleep after midnight and the collapse, the
// morning they lead to, the year's end, a story event that starts at the new
// time, and sleeps that fail part-way.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Weather.hpp"
#include "log/Log.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "usecases/daily/SleepUseCase.hpp"

namespace vt {
namespace {

using testing::PlayWorld;
using Names = std::vector<std::string>;
using Texts = std::vector<std::string>;

const Names DailyInBedroom{"Common", "Scenario", "PlayersRoom", "Daily"};

// The night the world is put to bed in: where the player is, the time, HP.
struct Night {
    const char* name;
    GameDate date;
    GameTime time;
    std::int32_t hp;
    // How the player goes to sleep.
    enum class Way { Bed, Nap, StayUp, Collapse } way;
    GameTime napLength;
    // The morning.
    GameDate wakeDate;
    GameTime wakeTime;
    std::int32_t wakeHp;
    bool bedroomReloaded;
    Texts chat;
};

class SleepWays : public ::testing::TestWithParam<Night> {};

TEST_P(SleepWays, WakeUpWithTheDateTimeHpAndWeatherOfTheNewDay) {
    const Night& night = GetParam();
    PlayWorld world(SceneName::Deck);
    world.SetHp(night.hp);
    world.SetClock(night.date, night.time);
    const Weather drawnForTomorrow = world.weather->TomorrowWeather();
    const int scenesBefore = world.dailyScenes;

    switch (night.way) {
        case Night::Way::Bed:
            world.GoToBed();
            break;
        case Night::Way::Nap:
            world.GoToBed(night.napLength);
            break;
        case Night::Way::StayUp:
        case Night::Way::Collapse:
            // Play on, a minute at a time, until the world stops by itself.
            for (int minute = 0; minute < 24 * 60 && world.IsPlayRunning(); ++minute) {
                world.PlayMinutes(1);
            }
            break;
    }
    world.Settle();

    EXPECT_EQ(world.Today(), night.wakeDate);
    EXPECT_EQ(world.Now(), night.wakeTime);
    EXPECT_EQ(world.hp->Value(), Hp(night.wakeHp));
    EXPECT_EQ(world.saveData->Hp, night.wakeHp);
    if (night.wakeDate != night.date) {
        EXPECT_EQ(world.weather->TodayWeather(), drawnForTomorrow);
    }
    // In bed in the player's room, up and facing the room; the HUD and the
    // screen are back and play runs.
    EXPECT_EQ(world.scene->FieldScene(), SceneName::PlayersRoom);
    EXPECT_EQ(world.player->GameField().SceneName(), SceneName::PlayersRoom);
    EXPECT_EQ(world.player->Direction(), Direction::Back);
    EXPECT_EQ(world.chatPresenter->DisplayTextsAsyncCalls.All(), night.chat);
    EXPECT_EQ(world.hud->HideCalls.Count(), 1u);
    EXPECT_EQ(world.hud->ShowCalls.Count(), 1u);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
    EXPECT_EQ(world.camera->TransitionSpriteCameraAsyncCalls.Last(),
              std::make_tuple(Fade::Out, SleepUseCase::CameraFadeSeconds));
    EXPECT_EQ(world.chatPresenter->EndScenarioCalls.Count(), 1u);
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_FALSE(world.sleep->IsPaused());
    EXPECT_EQ(world.dailyScenes, scenesBefore + (night.bedroomReloaded ? 1 : 0));
    EXPECT_EQ(world.scenes->Names(), night.bedroomReloaded
                                         ? DailyInBedroom
                                         : (Names{"Common", "Scenario", "Deck", "Daily"}));
}

INSTANTIATE_TEST_SUITE_P(
    Nights, SleepWays,
    ::testing::Values(
        // 8 hours of 10 HP; a night that ends at 06:00 drains nothing.
        Night{"BedAt2200", GameDate::Uduki, GameTime(22, 0), 10, Night::Way::Bed, {},
              GameDate::Satsuki, GameTime::InitialTime, 90, true, {}},
        // Going to bed at 06:00 sharp sleeps round the clock: 23 hours 59 minutes.
        Night{"BedAt0600", GameDate::Uduki, GameTime::InitialTime, 10, Night::Way::Bed, {},
              GameDate::Satsuki, GameTime::InitialTime, 100, true, {}},
        // A nap of 2:30: the clock drains its 15 HP, the nap gives 2 x 16; the
        // room stays loaded.
        Night{"NapOf230", GameDate::Uduki, GameTime(13, 0), 50, Night::Way::Nap, GameTime(2, 30),
              GameDate::Uduki, GameTime(15, 30), 67, false, {}},
        // Up past midnight: the player falls asleep and wakes at 06:00 with 6 x 10 more.
        Night{"StayUpPastMidnight", GameDate::Uduki, GameTime(23, 59), 30, Night::Way::StayUp, {},
              GameDate::Satsuki, GameTime::InitialTime, 90, true, Texts{"FallAsleep"}},
        // HP runs out at 14:00; the collapse at 14:01 sleeps until the morning
        // (15:59, more than the 10 hours full HP needs) and wakes with full HP.
        Night{"CollapseInTheAfternoon", GameDate::Uduki, GameTime(13, 50), 1,
              Night::Way::Collapse, {}, GameDate::Satsuki, GameTime::InitialTime, 100, true,
              Texts{"Collapse"}},
        // The collapse at 21:01 would end at 06:00 too soon for full HP: the
        // player sleeps the 10 hours full HP needs and wakes at 07:01.
        Night{"CollapseInTheEvening", GameDate::Uduki, GameTime(20, 50), 1, Night::Way::Collapse,
              {}, GameDate::Satsuki, GameTime(7, 1), 100, true, Texts{"Collapse"}}),
    [](const ::testing::TestParamInfo<Night>& info) { return info.param.name; });

TEST(Sleep, TheBedTakesItsStepsInOrder) {
    PlayWorld world(SceneName::PlayersRoom);
    world.SetClock(GameDate::Uduki, GameTime(21, 0));
    world.fades->TransitionAsyncCalls.CompleteLater();
    world.camera->TransitionSpriteCameraAsyncCalls.CompleteLater();
    world.sleepAds->ShowAdAsyncCalls.CompleteLater();

    world.GoToBed();
    ASSERT_EQ(world.fades->TransitionAsyncCalls.All(), std::vector<Fade>{Fade::In});
    EXPECT_TRUE(world.hud->HideCalls.Empty());
    world.fades->TransitionAsyncCalls.Complete();
    EXPECT_EQ(world.hud->HideCalls.Count(), 1u);
    ASSERT_EQ(world.camera->TransitionSpriteCameraAsyncCalls.WaitingCount(), 1u);

    // The screen is dark: the advert of the night may show (3 draws of 10).
    world.random->Draws.push_back(2);
    world.camera->TransitionSpriteCameraAsyncCalls.Complete();
    EXPECT_EQ(world.random->RangeCalls.Last(),
              std::make_tuple(0, SleepUseCase::SleepAdDraws));
    ASSERT_EQ(world.sleepAds->ShowAdAsyncCalls.WaitingCount(), 1u);
    EXPECT_EQ(world.Now(), GameTime(21, 0));
    world.sleepAds->ShowAdAsyncCalls.Complete();
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
    world.Settle();

    // The bedroom is loaded afresh; the screen is revealed last.
    EXPECT_EQ(world.scenes->Names(), DailyInBedroom);
    EXPECT_EQ(world.hud->ShowCalls.Count(), 1u);
    EXPECT_FALSE(world.IsPlayRunning());
    ASSERT_EQ(world.fades->TransitionAsyncCalls.WaitingCount(), 1u);
    world.fades->TransitionAsyncCalls.Complete();
    EXPECT_EQ(world.chatPresenter->EndScenarioCalls.Count(), 1u);
    EXPECT_TRUE(world.IsPlayRunning());
}

TEST(Sleep, TheAdvertShowsOnThreeDrawsOfTen) {
    for (const std::int32_t draw : {0, 2, 3, 9}) {
        PlayWorld world;
        world.SetClock(GameDate::Uduki, GameTime(22, 0));
        world.random->Draws.push_back(draw);
        world.GoToBed();
        world.Settle();
        EXPECT_EQ(world.sleepAds->ShowAdAsyncCalls.Count(), draw < 3 ? 1u : 0u) << draw;
        EXPECT_TRUE(world.IsPlayRunning());
    }
}

TEST(Sleep, FallingAsleepWaitsWhilePlayIsPaused) {
    PlayWorld world;
    // A menu is open: the clock is moved by hand and nobody falls asleep.
    world.signalBus->Fire<PauseSignal>();
    world.SetClock(GameDate::Uduki, GameTime(2, 29));
    world.time->TimeIncrement(1);
    world.Settle();
    EXPECT_EQ(world.Now(), GameTime(2, 30));
    EXPECT_TRUE(world.chatPresenter->DisplayTextsAsyncCalls.Empty());

    // Back in play, the next minute sends the player to sleep.
    world.signalBus->Fire<ResumeSignal>();
    world.PlayMinutes(1);
    world.Settle();
    EXPECT_EQ(world.chatPresenter->DisplayTextsAsyncCalls.All(), Texts{"FallAsleep"});
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
    EXPECT_TRUE(world.IsPlayRunning());
}

TEST(Sleep, FallingAsleepPausesPlayAHundredMillisecondsAfterMidnight) {
    PlayWorld world;
    world.SetClock(GameDate::Uduki, GameTime(23, 59));
    world.chatPresenter->DisplayTextsAsyncCalls.CompleteLater();
    world.PlayMinutes(1);
    ASSERT_EQ(world.Today(), GameDate::Satsuki);
    EXPECT_TRUE(world.IsPlayRunning());
    world.scheduler.AdvanceMilliseconds(99, std::chrono::milliseconds(1));
    EXPECT_TRUE(world.IsPlayRunning());
    world.scheduler.AdvanceMilliseconds(2, std::chrono::milliseconds(1));
    EXPECT_FALSE(world.IsPlayRunning());
    EXPECT_EQ(world.chatPresenter->DisplayTextsAsyncCalls.All(), Texts{"FallAsleep"});
    // The texts are read before the screen goes dark.
    EXPECT_TRUE(world.fades->TransitionAsyncCalls.Empty());
    world.chatPresenter->DisplayTextsAsyncCalls.Complete();
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), std::vector<Fade>{Fade::In});
}

TEST(Sleep, ACollapseBeforeFallingAsleepWinsAndTheNightIsSleptOnce) {
    PlayWorld world;
    world.SetHp(1);
    world.SetClock(GameDate::Uduki, GameTime(23, 59));
    world.PlayMinutes(1);  // midnight: falling asleep is on its way
    ASSERT_TRUE(world.IsPlayRunning());
    // HP runs out within the 100 ms: the second lowering at 0 is the collapse.
    world.hp->Lower(Hp(1));
    world.hp->Lower(Hp(1));
    EXPECT_FALSE(world.IsPlayRunning());
    world.Settle();

    EXPECT_EQ(world.chatPresenter->DisplayTextsAsyncCalls.All(), Texts{"Collapse"});
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
    // From 00:00 the collapse needs the 10 hours of full HP.
    EXPECT_EQ(world.Today(), GameDate::Satsuki);
    EXPECT_EQ(world.Now(), GameTime(10, 0));
    EXPECT_EQ(world.hp->Value(), world.hp->MaxHp());
    EXPECT_TRUE(world.IsPlayRunning());
}

TEST(Sleep, TriggersFireOncePerDailySceneAndNotInEventMode) {
    PlayWorld world(SceneName::Deck);
    // The base scene is `Event` (an event is starting): nobody falls asleep.
    world.scene->ChangeBaseScene(SceneName::Event);
    world.SetClock(GameDate::Uduki, GameTime(3, 0));
    world.PlayMinutes(2);
    world.Settle();
    EXPECT_TRUE(world.chatPresenter->DisplayTextsAsyncCalls.Empty());

    world.scene->ChangeBaseScene(SceneName::Daily);
    world.PlayMinutes(1);
    world.Settle();
    EXPECT_EQ(world.chatPresenter->DisplayTextsAsyncCalls.All(), Texts{"FallAsleep"});
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
}

// The bedroom is loaded afresh in the middle of the night's sleep, while play
// is paused: the rules built with it must know play is paused, or HP running
// out or the clock passing midnight there would start a second sleep on top.
TEST(Sleep, NothingSendsThePlayerToSleepAgainWhileASleepRuns) {
    PlayWorld world(SceneName::PlayersRoom);
    world.SetClock(GameDate::Uduki, GameTime(22, 0));
    const int scenesBefore = world.dailyScenes;
    world.GoToBed();
    world.fades->TransitionAsyncCalls.CompleteLater();
    world.Settle();
    // Dark, the clock at the morning, the bedroom and its rules built again;
    // the screen waits to be revealed.
    ASSERT_EQ(world.dailyScenes, scenesBefore + 1);
    ASSERT_EQ(world.fades->TransitionAsyncCalls.WaitingCount(), 1u);
    ASSERT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));

    world.hp->Lower(Hp(100));
    world.hp->Lower(Hp(1));
    world.time->TimeIncrement(GameTime(23, 0));
    world.Settle();
    EXPECT_TRUE(world.chatPresenter->DisplayTextsAsyncCalls.Empty());
    EXPECT_FALSE(world.IsPlayRunning());

    world.fades->TransitionAsyncCalls.Complete();
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Count(), 2u) << "one sleep, one reveal";
}

TEST(Sleep, ANewTimeThatStartsAnEventHandsTheScreenOver) {
    PlayWorld world(SceneName::Deck);
    world.SetHp(40);
    world.SetClock(GameDate::Uduki, GameTime(22, 0));
    // An event of the next morning, on the clock, anywhere.
    PlayWorld::ConditionRow& row = world.conditions->Rows[EventKey::D_GOCHISO];
    row = PlayWorld::ConditionRow{};
    row.StartGameDate = row.EndGameDate = GameDate::Satsuki;
    row.StartGameTime = row.EndGameTime = GameTime::InitialTime;
    world.contents->Rows[EventKey::D_GOCHISO] =
        PlayWorld::Content(SceneName::Cafeteria, SceneName::Corridor);

    world.GoToBed();
    world.Settle();
    // The runner has the stage; the sleep recovered the night's 8 x 10 HP and
    // left the screen, the HUD and the pause to the event.
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), std::vector<EventKey>{EventKey::D_GOCHISO});
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Cafeteria", "Event"}));
    EXPECT_EQ(world.hp->Value(), Hp(100));
    EXPECT_TRUE(world.hud->ShowCalls.Empty());
    EXPECT_TRUE(world.chatPresenter->EndScenarioCalls.Empty());
    EXPECT_FALSE(world.IsPlayRunning());

    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    EXPECT_EQ(world.DoneOn(GameDate::Satsuki.MonthValue()), std::vector<EventKey>{EventKey::D_GOCHISO});
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    EXPECT_TRUE(world.IsPlayRunning());
}

// The year's end, by the number of ending candidates.
TEST(Sleep, TheLastNightWithSeveralCandidatesStartsTheEndingSelection) {
    PlayWorld world;
    world.SetClock(GameDate::Shiwasu, GameTime(22, 0));
    world.event->AddEndingCharacter(CharacterEnum::Daikoku);
    world.event->AddEndingCharacter(CharacterEnum::Ebisu);
    std::vector<GameTime> selections;
    auto listening = world.event->EndingSelectObservable().Subscribe(
        [&selections](const GameTime& sleepTime) { selections.push_back(sleepTime); });

    world.GoToBed();
    world.Frames(2);
    EXPECT_EQ(selections, std::vector<GameTime>{GameTime(8, 0)});
    // The screen stays dark and the HUD hidden; the selection takes over.
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), std::vector<Fade>{Fade::In});
    EXPECT_TRUE(world.hud->ShowCalls.Empty());
    EXPECT_EQ(world.eventPresenter->PlayFromLabelAsyncCalls.WaitingCount(), 0u);
    world.Settle();
    EXPECT_EQ(world.eventPresenter->PlayFromLabelAsyncCalls.All(), Texts{"EndingSelect"});
    EXPECT_FALSE(world.IsPlayRunning());
}

TEST(Sleep, TheLastNightWithOneCandidateLetsTheJudgeStartItsEnding) {
    for (const bool stayUp : {false, true}) {
        PlayWorld world;
        world.SetClock(GameDate::Shiwasu, stayUp ? GameTime(23, 59) : GameTime(21, 30));
        world.event->AddEndingCharacter(CharacterEnum::Daikoku);
        PlayWorld::ConditionRow& row = world.conditions->Rows[EventKey::D_KOWARERUKOTONONAI];
        row = PlayWorld::ConditionRow{};
        row.StartGameDate = row.EndGameDate = GameDate::Mutsuki;
        row.StartGameTime = row.EndGameTime = GameTime::InitialTime;
        world.contents->Rows[EventKey::D_KOWARERUKOTONONAI] =
            PlayWorld::Content(SceneName::Deck, SceneName::Deck);

        if (stayUp) {
            world.PlayMinutes(1);
        } else {
            world.GoToBed();
        }
        world.Settle();
        // The clock moved to the morning of the new year, where the ending
        // starts; play stays paused for it.
        EXPECT_EQ(world.Today(), GameDate::Mutsuki) << stayUp;
        EXPECT_EQ(world.Now(), GameTime::InitialTime) << stayUp;
        EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(),
                  std::vector<EventKey>{EventKey::D_KOWARERUKOTONONAI})
            << stayUp;
        EXPECT_FALSE(world.IsPlayRunning()) << stayUp;
        EXPECT_EQ(world.dailyScenes, 1) << stayUp;
    }
}

TEST(Sleep, TheLastNightWithoutAnEndingToStartGivesTheScreenBack) {
    log::Capture capture;
    PlayWorld world;
    world.SetClock(GameDate::Shiwasu, GameTime(22, 0));
    world.GoToBed();
    world.Settle();
    EXPECT_EQ(world.Today(), GameDate::Mutsuki);
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
    EXPECT_EQ(world.hud->ShowCalls.Count(), 1u);
    EXPECT_EQ(world.chatPresenter->EndScenarioCalls.Count(), 1u);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "No ending started"), 1);
}

TEST(Sleep, YearEndIsTheNightOfShiwasu) {
    struct Case {
        GameDate date;
        GameTime time;
        bool yearEnd;
    };
    for (const Case& c : {Case{GameDate::Shiwasu, GameTime(5, 59), false},
                          Case{GameDate::Shiwasu, GameTime::InitialTime, true},
                          Case{GameDate::Shiwasu, GameTime::MidNight, true},
                          Case{GameDate::Mutsuki, GameTime(0, 0), true},
                          Case{GameDate::Mutsuki, GameTime(5, 59), true},
                          Case{GameDate::Mutsuki, GameTime::InitialTime, false},
                          Case{GameDate::Kisaragi, GameTime(1, 0), false}}) {
        EXPECT_EQ(SleepUseCase::IsYearEnd(c.date, c.time), c.yearEnd)
            << c.date.MonthValue() << " " << c.time.HourValue() << ":" << c.time.MinuteValue();
    }
}

// Sleeps that fail part-way give the player the screen and play back.
TEST(Sleep, ASleepWhoseBedroomFailsToLoadRevealsTheScreenAndResumes) {
    log::Capture capture;
    PlayWorld world(SceneName::Deck);
    world.SetClock(GameDate::Uduki, GameTime(22, 0));
    world.scenes->FailingLoads.insert("PlayersRoom");
    world.GoToBed();
    world.Settle();

    EXPECT_EQ(world.hud->HideCalls.Count(), 1u);
    EXPECT_EQ(world.hud->ShowCalls.Count(), 1u);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
    EXPECT_EQ(world.chatPresenter->EndScenarioCalls.Count(), 1u);
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_FALSE(world.transit->IsBusy());
    EXPECT_EQ(capture.Count(log::Severity::Error, "The sleep command failed"), 1);
}

TEST(Sleep, ASleepWhoseCameraFadeFailsUndoesWhatItChanged) {
    log::Capture capture;
    PlayWorld world;
    world.SetClock(GameDate::Uduki, GameTime(22, 0));
    world.camera->TransitionSpriteCameraAsyncCalls.CompleteLater();
    world.GoToBed();
    world.camera->TransitionSpriteCameraAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no camera")));
    world.Settle();

    // Nothing of the night happened; the player is back where they were.
    EXPECT_EQ(world.Now(), GameTime(22, 0));
    EXPECT_EQ(world.hud->ShowCalls.Count(), 1u);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), (std::vector<Fade>{Fade::In, Fade::Out}));
    EXPECT_EQ(world.chatPresenter->EndScenarioCalls.Count(), 1u);
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_EQ(capture.Count(log::Severity::Error, "no camera"), 1);
}

TEST(Sleep, AFailedAdvertDoesNotWakeThePlayer) {
    log::Capture capture;
    PlayWorld world;
    world.SetClock(GameDate::Uduki, GameTime(22, 0));
    world.sleepAds->ShowAdAsyncCalls.CompleteLater();
    world.GoToBed();
    world.sleepAds->ShowAdAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no fill")));
    world.Settle();
    EXPECT_EQ(world.Today(), GameDate::Satsuki);
    EXPECT_EQ(world.Now(), GameTime::InitialTime);
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_EQ(capture.Count(log::Severity::Warning, "no fill"), 1);
}

TEST(Sleep, SleepLength) {
    struct Case {
        GameTime given;
        bool isCollapse;
        GameTime now;
        GameTime required;
        GameTime length;
    };
    for (const Case& c : {Case{GameTime(0, 0), false, GameTime(23, 10), GameTime(10, 0),
                               GameTime(6, 50)},
                          Case{GameTime(0, 0), false, GameTime(2, 0), GameTime(10, 0),
                               GameTime(4, 0)},
                          Case{GameTime(2, 30), false, GameTime(13, 0), GameTime(10, 0),
                               GameTime(2, 30)},
                          Case{GameTime(0, 0), true, GameTime(21, 1), GameTime(10, 0),
                               GameTime(10, 0)},
                          Case{GameTime(0, 0), true, GameTime(14, 1), GameTime(10, 0),
                               GameTime(15, 59)},
                          Case{GameTime(1, 0), true, GameTime(14, 1), GameTime(2, 30),
                               GameTime(2, 30)}}) {
        EXPECT_EQ(SleepUseCase::SleepLength(c.given, c.isCollapse, c.now, c.required), c.length)
            << c.now.HourValue() << ":" << c.now.MinuteValue();
    }
}

}  // namespace
}  // namespace vt
