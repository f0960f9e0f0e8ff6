/*
 * Drives the event runner through the fakes of EventWorld and checks how events start, play, end,
 * get cancelled and fail. A typical test fills a content row, ignites a key or fires a title
 * subject, runs frames with Settle, and completes the waiting scenario so that the end can run.
 * Fades finish at once unless a test switches them to CompleteLater, which lets it look at the
 * states between two steps. Tests that read the executed map of the save data, or count data
 * pushes, create Records beside the world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "EventWorld.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/Hp.hpp"
#include "domain/Interest.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PlayersName.hpp"
#include "domain/SystemData.hpp"
#include "domain/Weather.hpp"
#include "log/Log.hpp"
#include "usecases/event/EventUseCase.hpp"
#include "usecases/event/ExecuteEventUseCase.hpp"
#include "usecases/event/SendEventDataUseCase.hpp"

using namespace std::chrono_literals;
using vt::CharacterEnum;
using vt::Coordinate;
using vt::Direction;
using vt::EventKey;
using vt::Fade;
using vt::GameDate;
using vt::GameTime;
using vt::HpEntity;
using vt::OverrideSceneExpired;
using vt::SceneName;
using vt::log::Capture;
using vt::log::Severity;
using vt::testing::ContentRow;
using vt::testing::EventWorld;

namespace {

using Names = std::vector<std::string>;
using Keys = std::vector<EventKey>;

// The event records of a playthrough beside the runner, as in the game.
struct Records {
    // Both use cases work on the world's own entities, so they hear the same changes as the
    // runner. Declare the world before the Records: locals are destroyed in reverse order, so the
    // listeners are disposed while the world is still whole.
    explicit Records(EventWorld& world)
        : eventRecord(std::make_shared<vt::EventUseCase>(world.event, world.saveData)),
          push(std::make_shared<vt::SendEventDataUseCase>(
              world.chat, world.event, world.player, world.saveData, world.time, world.advData)) {
        eventRecord->Initialize();
        push->Initialize();
    }
    ~Records() {
        eventRecord->Dispose();
        push->Dispose();
    }
    std::shared_ptr<vt::EventUseCase> eventRecord;
    std::shared_ptr<vt::SendEventDataUseCase> push;
};

// Ignites the key and runs frames until its scenario plays.
void StartPlaying(EventWorld& world, EventKey key) {
    // Needs fades that complete at once: Settle then carries the flow through them to the waiting
    // scenario. With CompleteLater the flow would stop at its first fade and the assertion would
    // fail. A failed ASSERT_TRUE leaves only this helper, so the calling test still goes on.
    world.story->Ignite(key);
    world.Settle();
    ASSERT_TRUE(world.event->IsExecuting()) << "the event did not start";
}

// Lets the playing scenario end and runs frames until the end has gone through.
void EndScenario(EventWorld& world) {
    // Completing only releases the wait. The end swaps scenes, which takes one frame for each load
    // and unload, so Settle has to follow before the results are checked.
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
}

// Counts the fades asked for so far. Tests take the number before a step and compare it
// afterwards: an unchanged count shows that neither a start nor an end touched the screen.
std::size_t Fades(const EventWorld& world) {
    return world.fades->TransitionAsyncCalls.Count();
}

}  // namespace

// Covers the wait for the event tables twice: once carried through to a started event, and once
// cut short by a disposal.
TEST(ExecuteEventUseCase, ListensOnlyOnceBothEventTablesAreReady) {
    EventWorld world;
    // The world's own runner has found its tables ready and would answer the ignitions meant for
    // the new runner.
    world.runner->Dispose();
    world.contents->Ready = false;
    world.conditions->Ready = false;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    auto runner = world.MakeRunner();
    runner->Initialize();
    world.contents->Ready = true;
    // One ready table is not enough. The ignition below falls into the gap between the two and is
    // dropped, not kept for later: after the second table is ready, the count of fades is 1, not
    // 2.
    world.Frames(3);
    world.story->Ignite(EventKey::D_GOCHISO);
    EXPECT_TRUE(world.fades->TransitionAsyncCalls.Empty());

    world.conditions->Ready = true;
    world.Frames(1);
    world.story->Ignite(EventKey::D_GOCHISO);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Count(), 1u);
    runner->Dispose();

    // Disposed while still waiting: it never listens.
    world.contents->Ready = false;
    // This runner never sees both tables ready before its disposal. The frames run after Ready is
    // set again give it the chance to start listening wrongly.
    auto late = world.MakeRunner();
    late->Initialize();
    late->Dispose();
    world.contents->Ready = true;
    world.Settle();
    // The event the first runner started is still playing, although that runner is disposed. It is
    // brought to its end here, so that neither its fades nor its running mark blur the last check.
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    ASSERT_FALSE(world.event->IsExecuting());
    const std::size_t fades = Fades(world);
    world.story->Ignite(EventKey::D_GOCHISO);
    EXPECT_EQ(Fades(world), fades);
}

// Steps through a whole event with the fades held back, so each stage between the pause and the
// resume can be checked by itself. The row leads from Deck to Corridor and names D_KURIYA as the
// next event.
TEST(ExecuteEventUseCase, PlaysAnIgnitedEventFromThePauseToTheResume) {
    EventWorld world;
    Records records(world);
    world.SetClock(GameDate::Uduki, GameTime(10, 0));
    world.contents->Rows[EventKey::D_GOCHISO] =
        ContentRow(SceneName::Deck, SceneName::Corridor, EventKey::D_KURIYA);
    world.fades->TransitionAsyncCalls.CompleteLater();

    // The start runs inside the ignition up to the fade.
    world.story->Ignite(EventKey::D_GOCHISO);
    // No frame has run since the ignition. The scene entity already names the event's stage, and
    // IsBusy already shuts out other starts, while IsExecuting turns true only when the scenario
    // is about to play.
    EXPECT_FALSE(world.IsPlayRunning());
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Event);
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Deck);
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::Start);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), std::vector<Fade>{Fade::In});
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_TRUE(world.runner->IsBusy());

    // Behind the dark screen the stage moves to the event's first room.
    world.fades->TransitionAsyncCalls.Complete();
    // Scene loads and unloads take a frame each, so the swap needs Settle. The flow then stops
    // again at the fade that reveals the screen, with nothing saved and no scenario begun.
    world.Settle();
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Event"}));
    EXPECT_EQ(world.player->Position(), Coordinate(1, 2));
    EXPECT_EQ(world.player->Direction(), Direction::Front);
    EXPECT_EQ(world.story->NextEvent(), EventKey::D_KURIYA);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    EXPECT_TRUE(world.savedSlots.empty());
    EXPECT_TRUE(world.eventPresenter->PlayAsyncCalls.Empty());

    // Once the screen is revealed: slot 0, the running mark, the scenario.
    const std::size_t pushes = world.advData->SendDataCalls.Count();
    // No frames follow this call: the save, the running mark and the start of the scenario all
    // happen before Complete returns.
    world.fades->TransitionAsyncCalls.Complete();
    EXPECT_EQ(world.saveData->EventSaveData.EventKey, EventKey::D_GOCHISO);
    EXPECT_EQ(world.savedSlots, std::vector<std::int32_t>{0});
    EXPECT_TRUE(world.event->IsExecuting());
    EXPECT_EQ(world.advData->SendDataCalls.Count(), pushes + 1);
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::D_GOCHISO});
    EXPECT_FALSE(world.IsPlayRunning());

    // The end: recorded under its day, back in daily mode in its last room.
    world.fades->TransitionAsyncCalls.CompleteAtOnce();
    EndScenario(world);
    // The clock was set to Uduki, whose month value is 3, so the three records are checked against
    // list 3 and the list of all playthroughs.
    EXPECT_EQ(world.DoneOn(3), Keys{EventKey::D_GOCHISO});
    EXPECT_EQ(world.saveData->ExecutedEventMap.at(3), Keys{EventKey::D_GOCHISO});
    EXPECT_EQ(world.systemData->EventList(), Keys{EventKey::D_GOCHISO});
    EXPECT_EQ(world.saveData->EventSaveData, vt::EventSaveData());
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Corridor);
    EXPECT_EQ(world.player->GameField().SceneName(), SceneName::Corridor);
    EXPECT_EQ(world.player->Position(), Coordinate(3, 4));
    EXPECT_EQ(world.player->Direction(), Direction::Left);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(),
              (std::vector<Fade>{Fade::In, Fade::Out, Fade::In, Fade::Out}));
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_FALSE(world.runner->IsBusy());
    // Still the single save from the start: the end of an event writes no slot.
    EXPECT_EQ(world.savedSlots, std::vector<std::int32_t>{0});

    // Play runs again: the clock adds its minutes.
    ASSERT_TRUE(world.IsPlayRunning());
    const GameTime before = world.time->TimeReactiveProperty().Value();
    // One second of frame time is worth one game minute, and it is added only while play is not
    // paused.
    world.scheduler.Advance(1s);
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), before + GameTime(0, 1));
}

// When the event ends, the clock already shows the next day, so the start day has to be found
// through the date count the world keeps. From 3 to 4 the count is 1, and 4 - 1 = 3. From 11 to 0
// the count is -11, and 0 - (-11) = 11, so the same sum also holds across the turn of the year.
TEST(ExecuteEventUseCase, RecordsAnEventThatRanPastMidnightUnderTheDayItStarted) {
    struct Case {
        std::int32_t startMonth;
        std::int32_t endMonth;
    };
    for (const Case c : {Case{3, 4}, Case{11, 0}}) {
        SCOPED_TRACE(c.startMonth);
        EventWorld world;
        world.SetClock(GameDate(c.startMonth), GameTime(23, 50));
        world.contents->Rows[EventKey::D_GOCHISO] =
            ContentRow(SceneName::Deck, SceneName::Deck, EventKey::D_KURIYA);
        StartPlaying(world, EventKey::D_GOCHISO);
        // Checked before midnight, so that the EMPTY found later proves the key lapsed and was not
        // simply missing from the start.
        ASSERT_EQ(world.story->NextEvent(), EventKey::D_KURIYA);

        // The scenario moves the clock past midnight.
        world.time->TimeIncrement(GameTime(0, 20));
        ASSERT_EQ(world.time->DateReactiveProperty().Value(), GameDate(c.endMonth));
        // The next event lapses with its day, also while an event plays.
        EXPECT_EQ(world.story->NextEvent(), EventKey::EMPTY);

        EndScenario(world);
        EXPECT_EQ(world.DoneOn(c.startMonth), Keys{EventKey::D_GOCHISO});
        EXPECT_TRUE(world.DoneOn(c.endMonth).empty());
    }
}

// Playing one key may record several. The part E_KICHIJOKEKA_P01 brings in its main event, and the
// main event H_MAKKANAUSO brings in both of its parts, while E_KANNADUKI_S02 is recorded alone.
// The key lists are compared in order, so a main event placed after its part fails the test.
TEST(ExecuteEventUseCase, RecordsAPlayedEventsWholeFamilyMainEventFirst) {
    struct Case {
        EventKey played;
        Keys recorded;
    };
    const std::vector<Case> cases{
        {EventKey::E_KICHIJOKEKA_P01, {EventKey::E_KICHIJOKEKA, EventKey::E_KICHIJOKEKA_P01}},
        {EventKey::H_MAKKANAUSO,
         {EventKey::H_MAKKANAUSO, EventKey::H_MAKKANAUSO_P01, EventKey::H_MAKKANAUSO_P02}},
        {EventKey::E_KANNADUKI_S02, {EventKey::E_KANNADUKI_S02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vt::EnumName(c.played));
        EventWorld world;
        Records records(world);
        world.SetClock(GameDate(5), GameTime(9, 0));
        world.contents->Rows[c.played] = ContentRow(SceneName::Deck, SceneName::Deck);
        StartPlaying(world, c.played);
        EndScenario(world);
        // The event entity, the save data and the list of all playthroughs must hold the same keys
        // in the same order.
        EXPECT_EQ(world.DoneOn(5), c.recorded);
        EXPECT_EQ(world.saveData->ExecutedEventMap.at(5), c.recorded);
        EXPECT_EQ(world.systemData->EventList(), c.recorded);
    }
}

// Tries each of the three ways to start something, in each of the three phases of a running event.
// Fades are held back so that the test can stop inside the start and inside the end.
TEST(ExecuteEventUseCase, IgnoresStartsWhileAnEventStartsRunsOrEnds) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    world.contents->Rows[EventKey::D_KURIYA] = ContentRow(SceneName::Archive, SceneName::Archive);
    // D_KURIYA has a row in both tables, so a refused start can only come from the runner being
    // busy and not from missing data.
    world.conditions->Rows[EventKey::D_KURIYA] = {};
    // With a draw of 5 a replay skips the advert, so one that slipped through would go straight to
    // its game start call.
    world.random->Draws = {5};
    const auto tryEverything = [&world] {
        world.story->Ignite(EventKey::D_KURIYA);
        world.scenarioTitle->EventKeySubject.OnNext(EventKey::D_KURIYA);
        world.titleButtons->GameStartSubject.OnNext();
    };

    world.fades->TransitionAsyncCalls.CompleteLater();
    world.story->Ignite(EventKey::D_GOCHISO);
    tryEverything();  // starting
    world.fades->TransitionAsyncCalls.Complete();
    world.Settle();
    world.fades->TransitionAsyncCalls.Complete();
    ASSERT_TRUE(world.event->IsExecuting());
    tryEverything();  // running
    world.eventPresenter->PlayAsyncCalls.Complete();
    // Two frames bring the end to its first fade, where it waits. The assertion makes sure the
    // third round of attempts really falls into the end phase.
    world.Frames(2);
    ASSERT_EQ(world.fades->TransitionAsyncCalls.WaitingCount(), 1u);
    tryEverything();  // ending
    // Switching to CompleteAtOnce covers the fades still to come; the one already waiting has to
    // be completed by hand. In this order the rest of the end runs through without another stop.
    world.fades->TransitionAsyncCalls.CompleteAtOnce();
    world.fades->TransitionAsyncCalls.Complete();
    world.Settle();

    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::D_GOCHISO});
    EXPECT_TRUE(world.scenarioTitle->GameStartCalls.Empty());
    EXPECT_TRUE(world.replayAds->ShowAdAsyncCalls.Empty());
    // The event's own last room stands, not Archive, so none of the attempts changed the stage
    // either.
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Corridor);

    // The ignored key was left undone: its next trigger starts it.
    world.story->Ignite(EventKey::D_KURIYA);
    world.Settle();
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(),
              (Keys{EventKey::D_GOCHISO, EventKey::D_KURIYA}));
}

// Nothing is run between the cancel and the checks after it, because a load goes on in the same
// call and must find the event free.
TEST(ExecuteEventUseCase, ALoadCancelsTheRunningEventAtOnceAndNothingIsRecorded) {
    EventWorld world;
    Records records(world);
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    StartPlaying(world, EventKey::D_GOCHISO);
    const std::size_t fades = Fades(world);

    // The load cancels the event, and before its cancel returns the runner has
    // let go, so the load can take the event over at once.
    world.event->CancellationDisposable().Cancel();
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_FALSE(world.runner->IsBusy());
    // Plays the part of the load taking the event over. From here on the running mark belongs to
    // the load and no longer to the cancelled flow.
    world.event->StartEvent();

    // The abandoned scenario ending later changes nothing.
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    // If the abandoned flow still ran its end, it would close the load's event, add fades and
    // leave the Event scene. List 0 is checked because the clock was not set, and events of such a
    // world are recorded there.
    EXPECT_TRUE(world.event->IsExecuting());
    EXPECT_TRUE(world.DoneOn(0).empty());
    EXPECT_TRUE(world.saveData->ExecutedEventMap.at(0).empty());
    EXPECT_TRUE(world.systemData->EventList().empty());
    EXPECT_EQ(Fades(world), fades);
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Event);
}

// The event is closed from elsewhere after its scenario was released but before another frame
// runs. The runner then finds nothing left to end: it adds no fade and no record, yet it must
// still let go, or no later event could start.
TEST(ExecuteEventUseCase, AnEventAlreadyEndedWhenItsScenarioEndsHasNoEndStep) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    StartPlaying(world, EventKey::D_GOCHISO);
    const std::size_t fades = Fades(world);
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.event->FinishEvent();  // within the same frame
    world.Settle();
    EXPECT_EQ(Fades(world), fades);
    EXPECT_TRUE(world.DoneOn(0).empty());
    EXPECT_FALSE(world.runner->IsBusy());
}

// The last argument of the row sets IsDarkening. An ordinary event shows In and then Out before
// its scenario; here the scenario begins after the single In, so the screen is not revealed first.
TEST(ExecuteEventUseCase, ADarkeningEventKeepsTheScreenDarkForItsScenario) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] =
        ContentRow(SceneName::Deck, SceneName::Corridor, EventKey::EMPTY, true);
    StartPlaying(world, EventKey::D_GOCHISO);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.All(), std::vector<Fade>{Fade::In});
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.Count(), 1u);
}

// Gives four characters one expiry each, with the index in the list matching the index of the
// character. Only the first may change, from EndOfEvent to Disabled; the last was Disabled before
// the event and stays so.
TEST(ExecuteEventUseCase, OnlyOverridesLastingUntilTheEndOfAnEventEndWithIt) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Deck);
    const std::vector<OverrideSceneExpired> before{
        OverrideSceneExpired::EndOfEvent, OverrideSceneExpired::Day, OverrideSceneExpired::None,
        OverrideSceneExpired::Disabled};
    for (std::size_t i = 0; i < before.size(); ++i) {
        world.characters[i]->OverrideField(SceneName::Archive, before[i]);
    }
    StartPlaying(world, EventKey::D_GOCHISO);
    EndScenario(world);
    EXPECT_EQ(world.characters[0]->OverrideStatus(), OverrideSceneExpired::Disabled);
    EXPECT_EQ(world.characters[1]->OverrideStatus(), OverrideSceneExpired::Day);
    EXPECT_EQ(world.characters[2]->OverrideStatus(), OverrideSceneExpired::None);
    EXPECT_EQ(world.characters[3]->OverrideStatus(), OverrideSceneExpired::Disabled);
}

// An ending stops halfway through the usual end. The event is recorded and closed and its key goes
// out through EndingObservable, but the stage stays as it was for the scenario, the screen stays
// dark and play stays paused.
TEST(ExecuteEventUseCase, AnEndingIsRecordedAndHandedToTheEndingInTheDark) {
    EventWorld world;
    world.contents->Rows[EventKey::D_KOWARERUKOTONONAI] =
        ContentRow(SceneName::Cafeteria, SceneName::Corridor);
    Keys endings;
    auto subscription = world.event->EndingObservable().Subscribe(
        [&endings](EventKey key) { endings.push_back(key); });
    StartPlaying(world, EventKey::D_KOWARERUKOTONONAI);
    EndScenario(world);
    EXPECT_EQ(world.DoneOn(0), Keys{EventKey::D_KOWARERUKOTONONAI});
    EXPECT_EQ(endings, Keys{EventKey::D_KOWARERUKOTONONAI});
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::In);
    // The row names Corridor as the last room, yet the event's first room and the Event scene are
    // still loaded.
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Cafeteria", "Event"}));
    EXPECT_FALSE(world.IsPlayRunning());
    EXPECT_FALSE(world.runner->IsBusy());
}

// The start is 20:00 on day 4. Eighteen hours later is 38:00, which is 14:00 on day 5. Hp rises
// from 30 by 100 to 130.
TEST(ExecuteEventUseCase, TheSkippedOpeningWakesThePlayerInTheirRoomEighteenHoursLater) {
    EventWorld world(EventWorld::AtTitle{});
    world.SetClock(GameDate(4), GameTime(20, 0));
    // With the maximum raised to 200, the full gain of 100 fits below it and can be read from the
    // result.
    world.hp->SetMaxHp(vt::Hp(200));
    const HpEntity tired(vt::Hp(30), vt::Hp(200));
    world.hp->Reload(&tired);
    world.contents->Rows[EventKey::G_OPENING_S01] =
        ContentRow(SceneName::PlayersRoom, SceneName::Deck, EventKey::G_OPENING);
    // This scenario parameter is what tells a skipped opening from one that was watched; the next
    // test leaves it unset.
    world.advData->BoolParams["G_OPENING_SKIP"] = true;

    world.titleButtons->GameStartSubject.OnNext();
    world.titleButtons->GameStartSubject.OnNext();  // a second tap while the opening starts
    EXPECT_EQ(world.scenarioTitle->GameStartCalls.Count(), 1u);
    EXPECT_EQ(world.advData->SendPlayersNameCalls.Count(), 1u);
    world.Settle();
    ASSERT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::G_OPENING_S01});
    EndScenario(world);

    // The scenario that played is recorded under the day it ran, the skipped G_OPENING under day
    // 0, although the clock stood at 4 and then at 5.
    EXPECT_EQ(world.DoneOn(4), Keys{EventKey::G_OPENING_S01});
    EXPECT_EQ(world.DoneOn(0), Keys{EventKey::G_OPENING});
    EXPECT_EQ(world.systemData->EventList(), (Keys{EventKey::G_OPENING_S01, EventKey::G_OPENING}));
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Daily"}));
    // The skip overrules the end half of the row: Deck, (3, 4) and Left give way to the player's
    // room, its initial position and Back.
    EXPECT_EQ(world.player->GameField().SceneName(), SceneName::PlayersRoom);
    EXPECT_EQ(world.player->Position(), Coordinate::InitPosition);
    EXPECT_EQ(world.player->Direction(), Direction::Back);
    EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate(5));
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), GameTime(14, 0));
    EXPECT_EQ(world.hp->Value(), vt::Hp(130));
    // The row named G_OPENING as the next event. It counts as done once skipped, so it must not be
    // left waiting to be ignited.
    EXPECT_EQ(world.story->NextEvent(), EventKey::EMPTY);
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_TRUE(world.IsPlayRunning());
}

// The counterpart of the skip, with G_OPENING_SKIP left unset. The row applies as it stands: the
// player ends in Deck, only the played scenario is recorded, and G_OPENING remains the next event.
// Play runs afterwards although the world began paused at the title.
TEST(ExecuteEventUseCase, AnOpeningNotSkippedEndsInItsLastRoom) {
    EventWorld world(EventWorld::AtTitle{});
    world.contents->Rows[EventKey::G_OPENING_S01] =
        ContentRow(SceneName::PlayersRoom, SceneName::Deck, EventKey::G_OPENING);
    world.titleButtons->GameStartSubject.OnNext();
    world.Settle();
    EXPECT_EQ(world.story->NextEvent(), EventKey::G_OPENING);
    EndScenario(world);
    EXPECT_EQ(world.DoneOn(0), Keys{EventKey::G_OPENING_S01});
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Daily"}));
    EXPECT_EQ(world.story->NextEvent(), EventKey::G_OPENING);
    EXPECT_TRUE(world.IsPlayRunning());
}

// The title hides itself on the tap: a start that comes while the event tables
// still load begins the new game once they are ready (once, however many taps),
// and the loading screen stands meanwhile.
TEST(ExecuteEventUseCase, AStartTappedBeforeTheEventTablesAreReadyBeginsTheNewGameOnceTheyAre) {
    EventWorld world(EventWorld::AtTitle{});
    // The world's runner was ready from the start and would take the taps itself, so a new one is
    // made that still has to wait.
    world.runner->Dispose();
    world.contents->Ready = false;
    world.conditions->Ready = false;
    world.contents->Rows[EventKey::G_OPENING_S01] =
        ContentRow(SceneName::PlayersRoom, SceneName::Deck, EventKey::G_OPENING);
    auto runner = world.MakeRunner();
    runner->Initialize();
    world.Frames(2);
    world.titleButtons->GameStartSubject.OnNext();
    world.titleButtons->GameStartSubject.OnNext();
    EXPECT_EQ(world.loading->ShowViewAsyncCalls.Count(), 1u) << "the kept start shows the loading screen";
    world.contents->Ready = true;
    // One ready table must not release the kept start: the game has not begun and the loading
    // screen is still up.
    world.Frames(3);
    EXPECT_TRUE(world.scenarioTitle->GameStartCalls.Empty());
    EXPECT_TRUE(world.loading->HideViewAsyncCalls.Empty());

    world.conditions->Ready = true;
    world.Settle();
    // The two taps share one loading screen and one new game. The loading view is hidden exactly
    // once, so the opening does not play behind it.
    EXPECT_EQ(world.loading->HideViewAsyncCalls.Count(), 1u);
    EXPECT_EQ(world.loading->ShowViewAsyncCalls.Count(), 1u);
    EXPECT_EQ(world.scenarioTitle->GameStartCalls.Count(), 1u);
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::G_OPENING_S01});
    world.titleButtons->GameStartSubject.OnNext();  // a tap while the opening plays
    world.Settle();
    EXPECT_EQ(world.scenarioTitle->GameStartCalls.Count(), 1u);
    runner->Dispose();
}

// Follows a replay from the choice in the list back to the title. It borrows the clock, the
// weather and the stage of the event, and the checks at the end show that all of them are given
// back and that no record or save slot was touched.
TEST(ExecuteEventUseCase, AReplayPlaysAtItsDayAndTimeNeverSavesAndLeavesTheTitlesWorld) {
    EventWorld world(EventWorld::AtTitle{});
    Records records(world);
    // The name is put into the system data, and the replay must hand that name to the scenario.
    world.systemData->LoadAll(vt::SystemData("Taro", 1, 1));
    world.conditions->Rows[EventKey::E_KICHIJOKEKA].StartGameDate = GameDate::Haduki;
    world.conditions->Rows[EventKey::E_KICHIJOKEKA].StartGameTime = GameTime(23, 0);
    world.conditions->Rows[EventKey::E_KICHIJOKEKA].EndGameTime = GameTime(1, 0);
    world.conditions->Rows[EventKey::E_KICHIJOKEKA].Weather = vt::Weather(vt::Weather::Type::Rainy);
    world.contents->Rows[EventKey::E_KICHIJOKEKA] =
        ContentRow(SceneName::Archive, SceneName::Corridor);
    world.characters[0]->OverrideField(SceneName::Deck, OverrideSceneExpired::EndOfEvent);
    world.random->Draws = {5};  // no advert

    world.scenarioTitle->EventKeySubject.OnNext(EventKey::E_KICHIJOKEKA);
    // Checked before a frame runs: the replay mark, the clock, the weather and the name are set
    // within the choice itself.
    EXPECT_TRUE(world.event->FromEventList());
    EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate::Haduki);
    // The clock shows the middle of the row's two times, taken as plain minutes of a day: 23:00 is
    // 1380 and 1:00 is 60, together 1440, and half of that is 720, or 12:00.
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), GameTime(12, 0));
    EXPECT_EQ(world.weather->TodayWeather(), vt::Weather(vt::Weather::Type::Rainy));
    EXPECT_EQ(world.scenarioTitle->GameStartCalls.Count(), 1u);
    EXPECT_EQ(world.advData->SendPlayersNameCalls.Last(), vt::PlayersName("Taro"));
    EXPECT_TRUE(world.replayAds->ShowAdAsyncCalls.Empty());

    world.Settle();
    ASSERT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::E_KICHIJOKEKA});
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Archive", "Event"}));
    EndScenario(world);

    EXPECT_TRUE(world.saveController->AutoSaveStartEventCalls.Empty());
    EXPECT_TRUE(world.savedSlots.empty());
    // Every month is looked at, because the replay ran on a borrowed date and a stray record could
    // lie under that one or under the title's own.
    for (std::int32_t month = 0; month < GameDate::MonthCount; ++month) {
        EXPECT_TRUE(world.DoneOn(month).empty());
        EXPECT_TRUE(world.saveData->ExecutedEventMap.at(month).empty());
    }
    EXPECT_TRUE(world.systemData->EventList().empty());
    // No room and no Daily scene: a replay goes back to the title, not into the last room of its
    // row.
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario"}));
    EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate::Mutsuki);
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), GameTime::Noon);
    EXPECT_EQ(world.weather->TodayWeather(), vt::Weather());
    // The override set before the replay lasted until the end of an event, and a replay ends it as
    // well.
    EXPECT_EQ(world.characters[0]->OverrideStatus(), OverrideSceneExpired::Disabled);
    EXPECT_EQ(world.effects->DisabledCalls.Count(), 1u);
    EXPECT_EQ(world.characterInfo->SendMessageBackCalls.Count(), 1u);
    // The last fade reveals the title again, while play stays paused because no game is running.
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_FALSE(world.event->FromEventList());
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_FALSE(world.IsPlayRunning());
}

// The time shown is the middle of start and end, except where that would be midnight. For 0:00 to
// 0:01 half of one minute rounds down to 0:00, so 0:01 is expected instead. For 10:00 to 11:00 it
// is (600 + 660) / 2 = 630 minutes, or 10:30.
TEST(ExecuteEventUseCase, AReplaysClockNeverStartsAtMidnight) {
    struct Case {
        GameTime start;
        GameTime end;
        GameTime shown;
    };
    for (const Case c : {Case{GameTime(0, 0), GameTime(0, 1), GameTime(0, 1)},
                         Case{GameTime(23, 0), GameTime(1, 0), GameTime(12, 0)},
                         Case{GameTime(10, 0), GameTime(11, 0), GameTime(10, 30)}}) {
        SCOPED_TRACE(c.start.ToString() + " to " + c.end.ToString());
        EventWorld world(EventWorld::AtTitle{});
        auto& row = world.conditions->Rows[EventKey::E_KICHIJOKEKA];
        row.StartGameDate = GameDate::Yayoi;
        row.StartGameTime = c.start;
        row.EndGameTime = c.end;
        world.contents->Rows[EventKey::E_KICHIJOKEKA] =
            ContentRow(SceneName::Archive, SceneName::Corridor);
        world.random->Draws = {5};
        world.scenarioTitle->EventKeySubject.OnNext(EventKey::E_KICHIJOKEKA);
        // The clock is set during the choice, so no frames are needed. The world is dropped with
        // the replay still under way, and its destructor cancels the rest.
        EXPECT_EQ(world.time->TimeReactiveProperty().Value(), c.shown);
        EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate::Yayoi);
    }
}

// Before a replay a number is drawn from the range 0 to 10, and a 0 brings the advert. The replay
// itself begins only when the advert has finished.
TEST(ExecuteEventUseCase, OneReplayInTenWaitsForTheAdvertFirst) {
    EventWorld world(EventWorld::AtTitle{});
    world.conditions->Rows[EventKey::E_KICHIJOKEKA] = {};
    world.contents->Rows[EventKey::E_KICHIJOKEKA] =
        ContentRow(SceneName::Archive, SceneName::Corridor);
    world.random->Draws = {0};
    world.scenarioTitle->EventKeySubject.OnNext(EventKey::E_KICHIJOKEKA);
    // The runner is already taken while the advert shows, so a second choice brings neither
    // another advert nor another replay.
    world.scenarioTitle->EventKeySubject.OnNext(EventKey::E_KICHIJOKEKA);  // during the advert
    EXPECT_EQ(world.random->RangeCalls.All().front(),
              (std::tuple<std::int32_t, std::int32_t>{0, 10}));
    EXPECT_EQ(world.replayAds->ShowAdAsyncCalls.Count(), 1u);
    // The replay mark must wait for the advert as well; it is set within the Complete below,
    // before a frame runs.
    EXPECT_FALSE(world.event->FromEventList());
    world.replayAds->ShowAdAsyncCalls.Complete();
    EXPECT_TRUE(world.event->FromEventList());
    world.Settle();
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.Count(), 1u);
}

// Here the failure lies in the end of the event. Closing the event, revealing the screen and
// resuming play must happen all the same, or the player would be stuck behind a dark, paused
// screen.
TEST(ExecuteEventUseCase, AFailedEndStillClosesTheEventSoTheNextOneCanStart) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    world.contents->Rows[EventKey::D_KURIYA] = ContentRow(SceneName::Archive, SceneName::Archive);
    // Only the last room fails. Deck still loads, so the event starts and plays as usual and the
    // failure hits the end alone.
    world.scenes->FailingLoads = {"Corridor"};
    Capture capture;
    StartPlaying(world, EventKey::D_GOCHISO);
    EndScenario(world);

    EXPECT_FALSE(world.runner->IsBusy());
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    // Exactly one error is logged, and it names the event.
    EXPECT_EQ(capture.Count(Severity::Error, "D_GOCHISO"), 1);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    EXPECT_TRUE(world.IsPlayRunning());

    StartPlaying(world, EventKey::D_KURIYA);
    // The first count comes from the event whose end failed, the second from this one, so the
    // runner was really free again.
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.Count(), 2u);
}

// Covers two failures at different depths. Without a content row the start gives up before it
// changes anything, so there is no fade to undo. With a room that does not load, the daily scenes
// are already gone and have to be brought back.
TEST(ExecuteEventUseCase, AnEventThatCannotStartLeavesPlayAsItWas) {
    EventWorld world;
    Capture capture;
    world.story->Ignite(EventKey::D_GOCHISO);  // no content row
    EXPECT_EQ(capture.Count(Severity::Error, "D_GOCHISO"), 1);
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
    EXPECT_TRUE(world.fades->TransitionAsyncCalls.Empty());
    EXPECT_FALSE(world.runner->IsBusy());

    // A room that fails to load after the daily scenes were unloaded: the room
    // the player was in comes back in daily mode, the screen is revealed and
    // play goes on.
    world.contents->Rows[EventKey::D_GOCHISO] =
        ContentRow(SceneName::Deck, SceneName::Corridor, EventKey::B_SOSURU);
    // This place differs from (1, 2), where the event would put the player, so the check below can
    // tell a restored position from the event's own.
    world.player->SetPosition(Coordinate(3, 4), Direction::Left);
    world.scenes->FailingLoads = {"Deck"};
    world.story->Ignite(EventKey::D_GOCHISO);
    world.Settle();
    EXPECT_FALSE(world.runner->IsBusy());
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_TRUE(world.eventPresenter->PlayAsyncCalls.Empty());
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Cafeteria", "Daily"}));
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Cafeteria);
    EXPECT_EQ(world.player->Position(), Coordinate(3, 4));
    // The row would have set B_SOSURU as the next event. A start that failed must not leave that
    // key behind.
    EXPECT_EQ(world.story->NextEvent(), EventKey::EMPTY);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    EXPECT_TRUE(world.IsPlayRunning());
    // Looks for the one warning that tells the stage was restored.
    EXPECT_EQ(capture.Count(Severity::Warning, "restored"), 1);

    // The next event starts as usual.
    world.scenes->FailingLoads.clear();
    StartPlaying(world, EventKey::D_GOCHISO);
}

// Both the event's room and the room to go back to fail to load. The loaded scenes are not
// checked, since the room cannot come back; what must hold is that the runner is free, the base
// scene is daily, the screen is revealed and play goes on.
TEST(ExecuteEventUseCase, AStartThatCannotRestoreTheRoomStillRevealsTheScreenAndResumes) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    world.scenes->FailingLoads = {"Deck", "Cafeteria"};
    Capture capture;
    world.story->Ignite(EventKey::D_GOCHISO);
    world.Settle();
    EXPECT_FALSE(world.runner->IsBusy());
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    EXPECT_TRUE(world.IsPlayRunning());
    // The failed restoring is logged once and must not keep the steps after it from running.
    EXPECT_EQ(capture.Count(Severity::Warning, "Restoring the stage"), 1);
}

// A replay has no daily room to restore, so a failed start clears the stage down to the two scenes
// of the title. Here the Event scene fails and not the room, so a room that did load has to go as
// well. Play stays paused, as it was before the choice.
TEST(ExecuteEventUseCase, AReplayThatCannotLoadItsRoomReturnsToTheBareTitle) {
    EventWorld world(EventWorld::AtTitle{});
    world.conditions->Rows[EventKey::E_KICHIJOKEKA] = {};
    world.contents->Rows[EventKey::E_KICHIJOKEKA] =
        ContentRow(SceneName::Archive, SceneName::Corridor);
    world.random->Draws = {5};
    world.scenes->FailingLoads = {"Event"};
    world.scenarioTitle->EventKeySubject.OnNext(EventKey::E_KICHIJOKEKA);
    world.Settle();
    EXPECT_FALSE(world.runner->IsBusy());
    EXPECT_FALSE(world.event->FromEventList());
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario"}));
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    EXPECT_FALSE(world.IsPlayRunning());
}

// A load can put the game back into the middle of an event, whose scenario the runner did not
// start. ExecutePostEvent hands it the key, and the runner then does the end step alone.
TEST(ExecuteEventUseCase, EndsAnEventResumedFromASaveWhenItsScenarioHasEnded) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    // Not running: nothing to end.
    world.event->ExecutePostEvent(EventKey::D_GOCHISO);
    world.Settle();
    EXPECT_TRUE(world.fades->TransitionAsyncCalls.Empty());

    // As the in-event load does it.
    world.signalBus->Fire<vt::PauseSignal>();
    world.event->StartEvent();
    world.event->ExecutePostEvent(EventKey::D_GOCHISO);
    world.event->FinishEvent();
    // The runner holds its place although the event is already finished, so no other event can
    // start before the end step has run.
    EXPECT_TRUE(world.runner->IsBusy());
    world.Settle();
    EXPECT_EQ(world.DoneOn(0), Keys{EventKey::D_GOCHISO});
    // The row's last room is loaded in daily mode, the same result as for an event the runner
    // played itself.
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_FALSE(world.runner->IsBusy());
}

// The presenter's subject says when a download begins and ends: true shows the loading view, false
// hides it, once each.
TEST(ExecuteEventUseCase, ShowsTheLoadingViewWhileAChapterDownloads) {
    EventWorld world;
    world.eventPresenter->ShowLoadingViewSubject.OnNext(true);
    world.eventPresenter->ShowLoadingViewSubject.OnNext(false);
    EXPECT_EQ(world.loading->ShowViewAsyncCalls.Count(), 1u);
    EXPECT_EQ(world.loading->HideViewAsyncCalls.Count(), 1u);
}

// Disposing a runner ends its listening but not the event it is playing. The flow keeps the runner
// alive until the end is through, so the event is still recorded and play resumes.
TEST(ExecuteEventUseCase, AnEventUnderWayOutlivesTheDisposalOfItsRunner) {
    EventWorld world;
    world.contents->Rows[EventKey::D_GOCHISO] = ContentRow(SceneName::Deck, SceneName::Corridor);
    StartPlaying(world, EventKey::D_GOCHISO);
    world.runner->Dispose();
    std::weak_ptr<vt::ExecuteEventUseCase> held = world.runner;
    // The world gives up its own pointer, so the weak pointer can stay valid only if the flow
    // under way holds the runner.
    world.runner.reset();
    EXPECT_FALSE(held.expired());

    EndScenario(world);
    EXPECT_EQ(world.DoneOn(0), Keys{EventKey::D_GOCHISO});
    EXPECT_TRUE(world.IsPlayRunning());
    // With the end done, the last owner is gone. A runner that still lived here would be kept by
    // something other than its flow.
    EXPECT_TRUE(held.expired());
    // A disposed runner starts nothing.
    const std::size_t fades = Fades(world);
    world.story->Ignite(EventKey::D_GOCHISO);
    EXPECT_EQ(Fades(world), fades);
}

// Moves the entities away from their starting values first, so that each check after the reset can
// tell a value that was put back from one that never changed.
TEST(ExecuteEventUseCase, TheReturnToTheTitleResetsTheWorldButNotTheRecordOfAllPlaythroughs) {
    EventWorld world;
    world.SetClock(GameDate(6), GameTime(8, 15));
    world.event->AddToMap(GameDate(6), EventKey::D_GOCHISO);
    world.systemData->UpdateEventList(EventKey::D_GOCHISO);
    world.hp->Lower(vt::Hp(40));
    world.relationship->Up(CharacterEnum::Ebisu, vt::Interest(30));
    world.saveData->Hp = 60;
    world.weather->ChangeWeather(vt::Weather(vt::Weather::Type::Snowy));
    world.characters[2]->OverrideField(SceneName::Deck, OverrideSceneExpired::Day);
    world.player->SetPosition(Coordinate(5, 5), Direction::Right);

    auto reset = world.transit->ResetAsync();
    // The reset has to unload the room and Daily, which takes frames. The assertion on the task
    // makes sure it went through before its results are read.
    world.Settle();
    ASSERT_TRUE(reset.IsCompleted());

    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario"}));
    EXPECT_TRUE(world.DoneOn(6).empty());
    EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate::Mutsuki);
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), GameTime::Noon);
    // The checks from here on expect the starting values: full hp of 100, no interest, default
    // weather and no override, although the override was set to last for the day.
    EXPECT_EQ(world.hp->Value(), vt::Hp(100));
    EXPECT_EQ(world.relationship->Map().Get(CharacterEnum::Ebisu), vt::Interest(0));
    EXPECT_EQ(world.saveData->Hp, vt::SaveDataEntity::StartHp);
    EXPECT_EQ(world.weather->TodayWeather(), vt::Weather());
    EXPECT_EQ(world.characters[2]->OverrideStatus(), OverrideSceneExpired::Disabled);
    EXPECT_EQ(world.scenarioTitle->GameStartCalls.Count(), 1u);
    EXPECT_EQ(world.advData->SendPlayersNameCalls.Count(), 1u);
    // Kept: what belongs to every playthrough, and where the player stands.
    EXPECT_EQ(world.systemData->EventList(), Keys{EventKey::D_GOCHISO});
    EXPECT_EQ(world.player->Position(), Coordinate(5, 5));
}
