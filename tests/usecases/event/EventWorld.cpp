/*
 * Builds the world the event tests run in, drives its clock and winds it down. Both public
 * constructors pass a scene list and a room to the private one, which sets fades and loading views
 * to finish by themselves, marks the event tables ready, follows date changes and saves, and only
 * then creates and initialises the runner. Scenarios and adverts are left waiting, so a test
 * decides when they end. The destructor disposes the runner first and then cancels whatever still
 * waits.
 */
#include "EventWorld.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameField.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "support/system/PauseRoutes.hpp"

namespace vt::testing {

// Start and end are given different places, so a test can tell which half of the row placed the
// player: (1, 2) facing Front at the start, (3, 4) facing Left at the end.
fakes::FakeEventContentRepository::Row ContentRow(SceneName first, SceneName last, EventKey next,
                                                  bool isDarkening) {
    fakes::FakeEventContentRepository::Row row;
    row.FirstGameField = GameField(first);
    row.FirstCoordinate = Coordinate(1, 2);
    row.FirstDirection = Direction::Front;
    row.LastGameField = GameField(last);
    row.LastCoordinate = Coordinate(3, 4);
    row.LastDirection = Direction::Left;
    row.NextEvent = next;
    row.IsDarkening = isDarkening;
    return row;
}

EventWorld::EventWorld(SceneName room)
    : EventWorld({"Common", "Scenario", EnumName(room), "Daily"}, room) {
    // The delegated constructor has finished by now, so the resume reaches a world that is fully
    // wired. The title constructor fires none and stays paused.
    signalBus->Fire<ResumeSignal>();
}

EventWorld::EventWorld(AtTitle) : EventWorld({"Common", "Scenario"}, SceneName::Common) {}

EventWorld::EventWorld(const std::vector<std::string>& loaded, SceneName room) : WorldState(loaded, room) {
    fades->TransitionAsyncCalls.CompleteAtOnce();
    loading->ShowViewAsyncCalls.CompleteAtOnce();
    loading->HideViewAsyncCalls.CompleteAtOnce();
    contents->Ready = true;
    conditions->Ready = true;

    // The clock rules' date count: how far the date moved at its last change,
    // kept in the event state and in the event snapshot.
    _dateCountRule =
        time->DateReactiveProperty().AsObservable().Subscribe([this](const GameDate& date) {
            // saveData->Month still holds the month before the change, so it is overwritten last.
            // A step from 3 to 4 gives 1; the turn of the year, 11 to 0, gives -11.
            const std::int32_t count = date.MonthValue() - saveData->Month;
            event->SetIncrementedDateCount(count);
            saveData->EventSaveData.IncrementedDateCount = count;
            saveData->Month = date.MonthValue();
        });
    _saves = saveController->SaveObservable().Subscribe(
        [this](std::int32_t slot) { savedSlots.push_back(slot); });

    runner = MakeRunner();
    runner->Initialize();
}

// Runners made here share the same entities and fakes, so a test that wants only its own runner to
// answer disposes the world's runner first.
std::shared_ptr<ExecuteEventUseCase> EventWorld::MakeRunner() {
    return std::make_shared<ExecuteEventUseCase>(
        signalBus, characters, event, hp, player, relationship, saveData, scene, story, systemData,
        time, transit, weather, advData, saveController, titleButtons, characterInfo,
        eventPresenter, replayAds, loading, effects, fades, scenarioTitle, conditions, contents,
        random, scheduler);
}

EventWorld::~EventWorld() {
    // A test may have reset the pointer itself. Disposal stops new starts but does not end an
    // event under way, which is why the waits are cancelled below.
    if (runner) {
        runner->Dispose();
    }
    // Flows still waiting on a fake or on the frame loop are ended here, so
    // none is left suspended (and leaked) when the scheduler goes.
    for (int round = 0; round < 8; ++round) {
        while (eventPresenter->PlayAsyncCalls.WaitingCount() > 0) {
            eventPresenter->PlayAsyncCalls.Cancel();
        }
        while (fades->TransitionAsyncCalls.WaitingCount() > 0) {
            fades->TransitionAsyncCalls.Cancel();
        }
        while (replayAds->ShowAdAsyncCalls.WaitingCount() > 0) {
            replayAds->ShowAdAsyncCalls.Cancel();
        }
        // A cancelled flow may go on to its next wait during these frames, so the next round
        // empties the fakes again; eight rounds bound the loop.
        Frames(4);
    }
}

void EventWorld::SetClock(GameDate date, GameTime clock) {
    const TimeEntity source(scheduler, date, clock);
    time->Reload(&source);
}

}  // namespace vt::testing
