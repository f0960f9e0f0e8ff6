/*
 * Wires the game's rule classes to the state and fakes inherited from WorldState, so a test can
 * play through days by stepping the scheduler. The constructor builds the permanent rules, while
 * the Daily and Event rules come and go with their scenes through the Loaded and Unloaded
 * callbacks. The destructor disposes the rules and then drains the flows still waiting on fakes.
 * The last few methods move the clock, set HP or send the player to bed.
 */
#include "support/playthrough/PlayWorld.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameField.hpp"
#include "domain/ISceneOperation.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "support/system/PauseRoutes.hpp"

namespace vt::testing {

// As months of the traditional Japanese calendar, Shiwasu is the twelfth and Mutsuki the first, so
// within one year the range starts after its end. The constructor puts this row under each
// EventKey; a test that wants an event to qualify puts its own row there.
PlayWorld::ConditionRow PlayWorld::NeverRow() {
    ConditionRow row;
    row.StartGameDate = GameDate::Shiwasu;
    row.EndGameDate = GameDate::Mutsuki;
    return row;
}

// The first and last places differ in coordinate and direction, (1, 2) Front against (3, 4) Left,
// so a test can tell which of the two was applied even when both scenes are the same.
PlayWorld::ContentRow PlayWorld::Content(SceneName first, SceneName last, std::string title) {
    ContentRow row;
    row.Title = std::move(title);
    row.FirstGameField = GameField(first);
    row.FirstCoordinate = Coordinate(1, 2);
    row.FirstDirection = Direction::Front;
    row.LastGameField = GameField(last);
    row.LastCoordinate = Coordinate(3, 4);
    row.LastDirection = Direction::Left;
    return row;
}

// Starts inside a room with Daily already loaded. The scenes handed to the delegated constructor
// are there before the Loaded callback is set, so the Daily rules are built here by hand.
// ResumeSignal comes last, when those rules are initialized and can react to it.
PlayWorld::PlayWorld(SceneName room)
    : PlayWorld({"Common", "Scenario", EnumName(room), "Daily"}, room) {
    scene->ChangeFieldScene(room);
    BuildDailyRules();
    signalBus->Fire<ResumeSignal>();
}

// Starts with only the permanent rules: no Daily rules are built and no ResumeSignal is fired
// until the test or the game does so.
PlayWorld::PlayWorld(AtTitle) : PlayWorld({"Common", "Scenario"}, SceneName::Common) {}

PlayWorld::PlayWorld(const std::vector<std::string>& loaded, SceneName room) : WorldState(loaded, room) {
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        // The player is left out because this table places the other characters; they all begin in
        // the Cafeteria.
        if (member.value != CharacterEnum::Player) {
            positions->Scenes[member.value] = SceneName::Cafeteria;
        }
    }
    for (const auto& member : EnumMembers<EventKey>()) {
        conditions->Rows[member.value] = NeverRow();
    }
    // Marks the data sources as loaded from the start; a test of the wait for one of them sets its
    // flag back to false.
    conditions->Ready = true;
    contents->Ready = true;
    positions->Ready = true;
    characterInfo->Ready = true;
    endingInfo->Ready = true;

    // These calls finish without the test's help. The event presenter's PlayAsync and
    // PlayFromLabelAsync are not among them, so an event stays on screen until the test completes
    // its call.
    fades->TransitionAsyncCalls.CompleteAtOnce();
    camera->TransitionSpriteCameraAsyncCalls.CompleteAtOnce();
    chatPresenter->DisplayTextsAsyncCalls.CompleteAtOnce();
    sleepAds->ShowAdAsyncCalls.CompleteAtOnce();
    replayAds->ShowAdAsyncCalls.CompleteAtOnce();
    loading->ShowViewAsyncCalls.CompleteAtOnce();
    loading->HideViewAsyncCalls.CompleteAtOnce();
    endingPresenter->PlayAsyncCalls.CompleteAtOnce();
    endingPresenter->ShowAsyncCalls.CompleteAtOnce();
    weatherAds->PlayAdAsyncCalls.CompleteAtOnce();

    // Loading Daily or Event builds that scene's rules, and other names change nothing. The
    // callbacks capture this, which is why the destructor clears them.
    scenes->Loaded = [this](const std::string& name) {
        if (name == "Daily") {
            BuildDailyRules();
        } else if (name == "Event") {
            BuildEventRules();
        }
    };
    scenes->Unloaded = [this](const std::string& name) {
        if (name == "Daily") {
            DisposeDailyRules();
        } else if (name == "Event") {
            DisposeEventRules();
        }
    };

    // The permanent scenes' rules, `Common` first, each in its installer's order.
    eventRecord = std::make_shared<EventUseCase>(event, saveData);
    timeRules = std::make_shared<TimeUseCase>(event, saveData, time, commandChangeTime);
    ending = std::make_shared<EndingUseCase>(
        signalBus, audio, event, hp, player, relationship, saveData, systemData, time, transit,
        advData, commandEndingSelect, endingPresenter, endingSelect, eventPresenter, fades,
        characterInfo, endingInfo, contents, localClock, localize, scene, scheduler);
    runner = std::make_shared<ExecuteEventUseCase>(
        signalBus, characters, event, hp, player, relationship, saveData, scene, story, systemData,
        time, transit, weather, advData, saveController, titleButtons, characterInfoPresenter,
        eventPresenter, replayAds, loading, effects, fades, scenarioTitle, conditions, contents,
        random, scheduler);
    push = std::make_shared<SendEventDataUseCase>(chat, event, player, saveData, time, advData);
    transitRules = std::make_shared<TransitUseCase>(audio, transit, title);
    weatherRules = std::make_shared<WeatherUseCase>(signalBus, saveData, time, weather,
                                                    commandChangeWeather, weatherAds);
    // Initialization starts once all the permanent rules exist, and follows the order in which
    // they were built.
    eventRecord->Initialize();
    timeRules->Initialize();
    ending->Initialize();
    runner->Initialize();
    push->Initialize();
    transitRules->Initialize();
    weatherRules->Initialize();
}

void PlayWorld::BuildDailyRules() {
    // Counts the builds, so it reads 1 after starting in a room and 2 once Daily has been loaded
    // again. The previous rules have to be disposed before a new build, because the assignments
    // below would drop them without calling Dispose.
    ++dailyScenes;
    judge = std::make_shared<JudgeEventsConditionUseCase>(
        characters, chat, event, player, relationship, scene, story, time, weather, advData,
        conditions, contents, positions, scenes, scheduler);
    life = std::make_shared<LifeUseCase>(hp, saveData, time, hud);
    sleep = std::make_shared<SleepUseCase>(signalBus, event, hp, player, scene, time, transit,
                                           commandSleep, chatPresenter, hud, sleepAds, fades,
                                           camera, random, scheduler);
    judge->Initialize();
    life->Initialize();
    sleep->Initialize();
}

void PlayWorld::DisposeDailyRules() {
    // Runs in the reverse of the build order. Null entries are skipped, so calling this with no
    // Daily rules alive does nothing, which the destructor relies on when it calls it repeatedly.
    for (const auto& rule : std::initializer_list<std::shared_ptr<di::IDisposable>>{sleep, life, judge}) {
        if (rule) {
            rule->Dispose();
        }
    }
    judge.reset();
    life.reset();
    sleep.reset();
}

void PlayWorld::BuildEventRules() {
    eventLife = std::make_shared<EventLifeUseCase>(hp, saveData, time);
    eventLife->Initialize();
}

void PlayWorld::DisposeEventRules() {
    if (eventLife) {
        eventLife->Dispose();
        eventLife.reset();
    }
}

PlayWorld::~PlayWorld() {
    // Cleared first, so a scene change made by a flow that resumes during the teardown does not
    // build new rules.
    scenes->Loaded = nullptr;
    scenes->Unloaded = nullptr;
    DisposeDailyRules();
    DisposeEventRules();
    // The permanent rules go after the scene rules, in the reverse of their own build order.
    for (const auto& rule : std::initializer_list<std::shared_ptr<di::IDisposable>>{
             weatherRules, transitRules, push, runner, ending, timeRules, eventRecord}) {
        rule->Dispose();
    }
    // Flows still waiting on a fake or on the frame loop are ended here, so
    // none is left suspended (and leaked) when the scheduler goes.
    for (int round = 0; round < 8; ++round) {
        // A cancelled flow may go on to its next call and wait again. Each queue is therefore
        // emptied in a loop, and the whole pass is repeated for eight rounds with frames between
        // them.
        while (eventPresenter->PlayAsyncCalls.WaitingCount() > 0) {
            eventPresenter->PlayAsyncCalls.Cancel();
        }
        while (eventPresenter->PlayFromLabelAsyncCalls.WaitingCount() > 0) {
            eventPresenter->PlayFromLabelAsyncCalls.Cancel();
        }
        while (fades->TransitionAsyncCalls.WaitingCount() > 0) {
            fades->TransitionAsyncCalls.Cancel();
        }
        while (camera->TransitionSpriteCameraAsyncCalls.WaitingCount() > 0) {
            camera->TransitionSpriteCameraAsyncCalls.Cancel();
        }
        while (chatPresenter->DisplayTextsAsyncCalls.WaitingCount() > 0) {
            chatPresenter->DisplayTextsAsyncCalls.Cancel();
        }
        while (sleepAds->ShowAdAsyncCalls.WaitingCount() > 0) {
            sleepAds->ShowAdAsyncCalls.Cancel();
        }
        while (endingPresenter->PlayAsyncCalls.WaitingCount() > 0) {
            endingPresenter->PlayAsyncCalls.Cancel();
        }
        while (endingPresenter->ShowAsyncCalls.WaitingCount() > 0) {
            endingPresenter->ShowAsyncCalls.Cancel();
        }
        // Releases a flow that waits for the ending data, in case a test left the flag false.
        endingInfo->Ready = true;
        // Gives the resumed flows frames in which to run on to their end or to their next wait,
        // which the following round cancels.
        Frames(4);
        DisposeDailyRules();
        DisposeEventRules();
    }
}

// Each minute is a frame of its own lasting one second, so PlayMinutes(90) steps 90 frames and
// work done per frame sees each minute in between. Zero or a negative count steps nothing.
void PlayWorld::PlayMinutes(int minutes) {
    for (int minute = 0; minute < minutes; ++minute) {
        scheduler.StepFrame(std::chrono::seconds(1));
    }
}

void PlayWorld::SetClock(GameDate date, GameTime clock) {
    // A load reloads HP too, so the jump of the clock drains nothing.
    const HpEntity hpSource(hp->Value(), hp->MaxHp());
    // HP is reloaded with its own current value and maximum, so it stays the same, and this
    // happens before the clock jumps.
    hp->Reload(&hpSource);
    const TimeEntity source(scheduler, date, clock);
    time->Reload(&source);
}

// Goes through a reload with the present maximum carried over, so only the current value is
// replaced.
void PlayWorld::SetHp(std::int32_t value) {
    const HpEntity source(Hp(value), hp->MaxHp());
    hp->Reload(&source);
}

// Pauses the game before asking for sleep. This only starts the flow; the test steps frames
// afterwards to play it out.
void PlayWorld::GoToBed(GameTime length) {
    signalBus->Fire<PauseSignal>();
    commandSleep->Sleep(length);
}

}  // namespace vt::testing
