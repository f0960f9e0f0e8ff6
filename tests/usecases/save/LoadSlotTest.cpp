/*
 * Loads save slots through the load controller's subject and checks what the shared entities, the
 * loaded scenes and the recording fakes hold afterwards. Most tests build a record with `Slot` or
 * `EventSlot`, change the entries they care about and pass it to `Load`, which stores it and
 * announces the slot number. `LoadCallsFinishAtOnce` has to come before the load; without it the
 * faked calls wait until the test answers them, which is how overtaken and failing loads are
 * staged. A free-play load is complete when `Load` returns, while an in-event load needs
 * `RunFrames` before the scenario resumes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "SaveLoadFixture.hpp"
#include "log/Log.hpp"
#include "usecases/event/OverrideSceneUseCase.hpp"

namespace vt {
namespace {

// Adds slot builders and a load trigger to the shared fixture. The builders are static and touch
// no fixture state, so a test can prepare several slots before loading one.
class LoadSlotTest : public testing::SaveLoadFixture {
protected:
    // A slot as a playthrough writes it: every month, weather, interest and
    // forced room present.
    static SlotRecords Slot(SceneName room, std::int32_t month, SceneName baseScene) {
        SlotRecords records;
        // A reference into the pair, so the assignments below end up in the returned records. The
        // second half, the event part, stays default-constructed.
        SaveData& record = records.first;
        record.PlayersName = "Mio";
        record.SceneName = room;
        record.Coordinate = {1.5f, -2.0f};
        record.Direction = Direction::Type::Back;
        record.Month = month;
        record.Hour = 9;
        record.Minute = 41;
        record.Hp = 55;
        record.MaxHp = 100;
        // The `Fresh` maps supply the complete set of entries, so a test overwrites just the ones
        // it is about, such as `Weather[4]`.
        record.EventList = SaveDataEntity::FreshExecutedEventMap();
        record.Weather = SaveDataEntity::FreshWeatherHistory();
        record.Interests = SaveDataEntity::FreshInterests();
        record.CharacterOverride = SaveDataEntity::FreshCharactersOverride();
        record.BaseScene = baseScene;
        // Kept as text in the slot; the in-event load turns it back into a local time of 7:08:09
        // on 6 May 2024.
        record.DateTime = "2024-05-06 07:08:09";
        return records;
    }

    // Benten's event on the deck, saved mid-scenario.
    static SlotRecords EventSlot() {
        // An in-event load needs both the `Event` base scene set here and the event key set below;
        // with an empty key the slot loads as free play.
        SlotRecords records = Slot(SceneName::Deck, 3, SceneName::Event);
        EventSaveData& stage = records.second;
        stage.EventKey = EventKey::B_KANOJONOSHINEN;
        stage.CharacterScenes[CharacterEnum::Benten] = SceneName::Deck;
        stage.CharacterPositions[CharacterEnum::Benten] = {3, 4};
        stage.CharacterDirections[CharacterEnum::Benten] = Direction::Type::Left;
        stage.ImageEffects = {ImageEffect::Bloom};
        stage.EffectIntensities = {0.5f};
        stage.EffectOptions = {"soft"};
        stage.CameraPosition = {5, 6};
        return records;
    }

    // The record must be stored before the subject fires, because the load starts inside `OnNext`.
    // The repository gets a copy, so a test may alter its records and load them again.
    void Load(std::int32_t slot, const SlotRecords& records) {
        _loadRepository->Slots[slot] = records;
        _loadController->LoadSubject.OnNext(slot);
    }

    // Lists the fades requested so far, including those still unanswered. `Fade::In` covers the
    // screen and `Fade::Out` reveals it.
    std::vector<Fade> Fades() const { return _transition->TransitionAsyncCalls.All(); }
};

TEST_F(LoadSlotTest, DailySlotResumesFreePlayInItsRoom) {
    LoadCallsFinishAtOnce();
    SlotRecords records = Slot(SceneName::Cafeteria, 4, SceneName::Daily);
    // An event of another month, there to show that the next event is taken from the loaded month:
    // month 4 holds `D_GOCHISO`, whose row names `D_KURIYA`.
    records.first.EventList[0] = {EventKey::D_FURUMAUMONO};
    records.first.EventList[4] = {EventKey::D_GOCHISO};
    // Weather is looked up by month: entry 4 becomes today's weather and entry 5 tomorrow's.
    records.first.Weather[4] = Weather::Type::Rainy;
    records.first.Weather[5] = Weather::Type::Snowy;
    records.first.Interests[CharacterEnum::Benten] = 42;
    records.first.CharacterOverride[CharacterEnum::Benten] = {SceneName::Deck,
                                                              OverrideSceneExpired::Day};
    records.first.EndingCharacterList = {CharacterEnum::Benten};
    _eventContent->Rows[EventKey::D_GOCHISO].NextEvent = EventKey::D_KURIYA;
    // A leftover from earlier play; the comparison with an empty `EventSaveData` below shows that
    // the load replaced it.
    _saveDataEntity->EventSaveData.EventKey = EventKey::B_KANOJONOSHINEN;
    std::vector<SceneName> roomChanges;
    auto rooms = _playerPosition->GameFieldObservable().Subscribe(
        [&](GameField field) { roomChanges.push_back(field.SceneName()); });

    Load(3, records);

    EXPECT_EQ(_scenarioData->SetScenarioParamCalls.All(),
              (std::vector<ScenarioParamBytes>{ScenarioParamBytes{7, 7}}));
    EXPECT_EQ(Fades(), std::vector<Fade>{Fade::In}) << "the room change reveals the screen";
    EXPECT_EQ(_eventPresenter->EndEventCalls.Count(), 1U);
    EXPECT_FALSE(_eventEntity->IsExecuting());
    EXPECT_EQ(_saveDataEntity->EventSaveData, EventSaveData());
    EXPECT_EQ(_effects->DisabledCalls.Count(), 1U);

    EXPECT_EQ(_playerInformation->PlayersName().Name(), "Mio");
    EXPECT_EQ(_hpEntity->Value(), Hp(55));
    EXPECT_EQ(_timeEntity->DateReactiveProperty().Value(), GameDate(4));
    EXPECT_EQ(_timeEntity->TimeReactiveProperty().Value(), GameTime(9, 41));
    EXPECT_EQ(_weatherEntity->TodayWeather(), Weather(Weather::Type::Rainy));
    EXPECT_EQ(_weatherEntity->TomorrowWeather(), Weather(Weather::Type::Snowy));
    EXPECT_EQ(_eventEntity->EventMap().at(GameDate(4)), std::vector<EventKey>{EventKey::D_GOCHISO});
    EXPECT_TRUE(_eventEntity->EndingCharacter().contains(CharacterEnum::Benten));
    EXPECT_EQ(_storyEntity->NextEvent(), EventKey::D_KURIYA);
    EXPECT_EQ(_relationship->Map().Get(CharacterEnum::Benten), Interest(42));
    // Index 2 is Benten and, in later tests, index 4 is Hotei.
    EXPECT_EQ(_characters[2]->OverrideSceneName(), SceneName::Deck);
    EXPECT_EQ(_characters[2]->OverrideStatus(), OverrideSceneExpired::Day);

    EXPECT_EQ(_sceneEntity->FieldScene(), SceneName::Cafeteria);
    EXPECT_EQ(_sceneEntity->BaseScene(), SceneName::Daily);
    EXPECT_EQ(_playerPosition->Position(), Coordinate(1.5f, -2.0f));
    EXPECT_EQ(_playerPosition->Direction(), Direction::Back);
    EXPECT_EQ(_playerPosition->GameField(), GameField(SceneName::Cafeteria));
    // The room change that the room-change rule carries out.
    ASSERT_FALSE(roomChanges.empty());
    // Just the final notification is checked, so intermediate room changes are allowed.
    EXPECT_EQ(roomChanges.back(), SceneName::Cafeteria);
    // Resuming belongs to failed loads; a successful one leaves this count at zero.
    EXPECT_EQ(_resumeCount, 0);
}

TEST_F(LoadSlotTest, LastMonthReadsTomorrowsWeatherAfterTheYear) {
    LoadCallsFinishAtOnce();
    SlotRecords records = Slot(SceneName::Deck, 11, SceneName::Daily);
    records.first.Weather[11] = Weather::Type::Snowy;
    records.first.Weather[12] = Weather::Type::Rainy;
    // A decoy: tomorrow must come from entry 12, one past the last month, and not wrap round to
    // entry 0. With 11 as the month, the expected pair is snowy and then rainy.
    records.first.Weather[0] = Weather::Type::Sunny;
    // With two events in the month, the last one decides what comes next, so `D_KURIYA`'s row is
    // the one filled in.
    records.first.EventList[11] = {EventKey::D_GOCHISO, EventKey::D_KURIYA};
    _eventContent->Rows[EventKey::D_KURIYA].NextEvent = EventKey::D_CHUSAN;

    Load(3, records);
    EXPECT_EQ(_timeEntity->DateReactiveProperty().Value(), GameDate::Shiwasu);
    EXPECT_EQ(_weatherEntity->TodayWeather(), Weather(Weather::Type::Snowy));
    EXPECT_EQ(_weatherEntity->TomorrowWeather(), Weather(Weather::Type::Rainy));
    EXPECT_EQ(_eventEntity->EventMap().at(GameDate::Shiwasu).size(), 2U);
    EXPECT_EQ(_storyEntity->NextEvent(), EventKey::D_CHUSAN);

    // An old save without the entry after the year plays on, sunny.
    records.first.Weather.erase(12);
    // Has to exist before the load to catch its warning. The previous load left tomorrow rainy, so
    // a sunny result is the fallback and not a leftover.
    log::Capture capture;
    Load(4, records);
    EXPECT_EQ(_weatherEntity->TomorrowWeather(), Weather(Weather::Type::Sunny));
    EXPECT_EQ(capture.Count(log::Severity::Warning, "no weather for month 12"), 1);
}

TEST_F(LoadSlotTest, ForcedRoomsAndDateCountSurviveTheDateChangeOfTheLoad) {
    LoadCallsFinishAtOnce();
    // What the clock and override rules do at a date change: the mirror's
    // date count becomes the step just taken, and day-long rooms expire.
    auto dateRule =
        _timeEntity->DateReactiveProperty().AsObservable().Skip(1).Subscribe([this](GameDate) {
            // This runs in the middle of the load, when the date changes. The slot's count of 1
            // survives only if the load writes it after the date.
            _saveDataEntity->EventSaveData.IncrementedDateCount = 0;
            _eventEntity->SetIncrementedDateCount(0);
            for (auto& [character, info] : _saveDataEntity->CharactersOverride) {
                // A day-long room restored before the date change would be wiped here, so the load
                // has to put the forced rooms back afterwards.
                if (info.Status() == OverrideSceneExpired::Day) {
                    info = OverrideSceneInfo(SceneName::Common, OverrideSceneExpired::Disabled);
                }
            }
        });
    SlotRecords records = EventSlot();
    records.first.Month = 6;
    records.first.CharacterOverride[CharacterEnum::Hotei] = {SceneName::Archive,
                                                             OverrideSceneExpired::Day};
    // Differs from the 0 that the rule above writes, so the final check can tell which write came
    // last.
    records.second.IncrementedDateCount = 1;

    Load(2, records);
    RunFrames();
    const OverrideSceneInfo archive(SceneName::Archive, OverrideSceneExpired::Day);
    EXPECT_EQ(_saveDataEntity->CharactersOverride.at(CharacterEnum::Hotei), archive);
    EXPECT_EQ(_characters[4]->OverrideSceneName(), SceneName::Archive);
    EXPECT_EQ(_saveDataEntity->EventSaveData.IncrementedDateCount, 1);
    EXPECT_EQ(_eventEntity->IncrementedDateCount(), 1);
}

TEST_F(LoadSlotTest, ForcedRoomsOfTheSlotStandAfterTheForcedRoomRulesSawTheLoadsDateChange) {
    LoadCallsFinishAtOnce();
    const auto overrides =
        std::make_shared<OverrideSceneUseCase>(_characters, _saveDataEntity, _timeEntity);
    // Must precede the load, so that the real rules are already watching when the load changes the
    // date.
    overrides->Initialize();
    // Before the load, Hotei is away for the day; the load's date change ends
    // that, and the rules write it into the record just loaded.
    _characters[4]->OverrideField(SceneName::Scenario, OverrideSceneExpired::Day);
    SlotRecords records = EventSlot();
    records.first.CharacterOverride[CharacterEnum::Hotei] = {SceneName::Archive,
                                                             OverrideSceneExpired::Day};
    // A forced room that is not day-long, to check that the restore covers this kind of entry as
    // well.
    records.first.CharacterOverride[CharacterEnum::Ebisu] = {SceneName::Scenario,
                                                             OverrideSceneExpired::None};
    records.second.IncrementedDateCount = 2;

    Load(2, records);
    RunFrames();
    const OverrideSceneInfo archive(SceneName::Archive, OverrideSceneExpired::Day);
    EXPECT_EQ(_saveDataEntity->CharactersOverride.at(CharacterEnum::Hotei), archive);
    EXPECT_EQ(_characters[4]->OverrideSceneName(), SceneName::Archive);
    EXPECT_EQ(_characters[4]->OverrideStatus(), OverrideSceneExpired::Day);
    EXPECT_EQ(_saveDataEntity->CharactersOverride.at(CharacterEnum::Ebisu),
              OverrideSceneInfo(SceneName::Scenario, OverrideSceneExpired::None));
    EXPECT_EQ(_saveDataEntity->EventSaveData.IncrementedDateCount, 2);

    // The restored day-long room still ends at the next date change.
    const TimeEntity nextDay(_scheduler, GameDate(4), GameTime(0, 0));
    // The slot was in month 3, so reloading with month 4 is a date change and triggers the expiry.
    // The record keeps the room name `Archive` and only its status becomes `Disabled`.
    _timeEntity->Reload(&nextDay);
    EXPECT_EQ(_saveDataEntity->CharactersOverride.at(CharacterEnum::Hotei),
              OverrideSceneInfo(SceneName::Archive, OverrideSceneExpired::Disabled));
    overrides->Dispose();
}

TEST_F(LoadSlotTest, EventSlotRebuildsTheStageAndResumesTheScenario) {
    LoadCallsFinishAtOnce();
    _eventContent->Rows[EventKey::B_KANOJONOSHINEN].NextEvent = EventKey::B_KANOJONOSHINEN_P01;
    std::vector<EventKey> finished;
    auto finish =
        _eventEntity->FinishObservable().Subscribe([&](EventKey key) { finished.push_back(key); });

    Load(2, EventSlot());
    // These checks run before any frame passes: the event state and the characters' places are
    // already restored, while the scenario setup still waits for the rooms.
    EXPECT_TRUE(_eventEntity->IsExecuting());
    EXPECT_EQ(_pauseCount, 1);
    EXPECT_EQ(_hpEntity->IsInEvent(), HpEntity::HpEvent::Start);
    EXPECT_EQ(_sceneEntity->BaseScene(), SceneName::Event);
    EXPECT_EQ(_sceneEntity->FieldScene(), SceneName::Deck);
    EXPECT_EQ(_characters[2]->GameField(), GameField(SceneName::Deck));
    EXPECT_EQ(_characters[2]->Position(), Coordinate(3, 4));
    EXPECT_EQ(_characters[2]->Direction(), Direction::Left);
    EXPECT_TRUE(_eventPresenter->SetUpForLoadAsyncCalls.Empty()) << "the rooms load first";

    RunFrames();
    EXPECT_EQ(_scenes->Names(), (std::vector<std::string>{"Common", "Scenario", "Deck", "Event"}));
    EXPECT_EQ(_playerPosition->Position(), Coordinate(1.5f, -2.0f));
    EXPECT_EQ(_storyEntity->NextEvent(), EventKey::B_KANOJONOSHINEN_P01);
    // The camera position saved in the slot reaches the camera through the target command.
    EXPECT_EQ(_commandTarget->MoveCameraCalls.All(), (std::vector<engine::Vector2>{{5, 6}}));
    ASSERT_EQ(_effects->ActivateAsyncCalls.Count(), 1U);
    EXPECT_EQ(std::get<0>(_effects->ActivateAsyncCalls.Last()),
              std::vector<ImageEffect>{ImageEffect::Bloom});
    EXPECT_EQ(std::get<3>(_effects->ActivateAsyncCalls.Last()), 0.0f);
    // The engine's own save is resumed only when made within seconds of this time.
    ASSERT_EQ(_eventPresenter->SetUpForLoadAsyncCalls.Count(), 1U);
    EXPECT_EQ(
        _eventPresenter->SetUpForLoadAsyncCalls.Last(),
        std::make_tuple(2, EventKey::B_KANOJONOSHINEN, MakeLocalDateTime(2024, 5, 6, 7, 8, 9)));
    // Covered for the load, then revealed again because the slot was not saved faded out.
    EXPECT_EQ(Fades(), (std::vector<Fade>{Fade::In, Fade::Out}));
    EXPECT_EQ(_scenarioData->SetScenarioParamCalls.Count(), 1U);
    EXPECT_TRUE(finished.empty()) << "recorded only when its scenario ends";

    // The scenario's end is what publishes the event as finished and stops it executing.
    _eventPresenter->ScenarioWaitingAsyncCalls.Complete();
    EXPECT_EQ(finished, std::vector<EventKey>{EventKey::B_KANOJONOSHINEN});
    EXPECT_FALSE(_eventEntity->IsExecuting());
}

TEST_F(LoadSlotTest, EventSavedFadedOutResumesBlack) {
    LoadCallsFinishAtOnce();
    SlotRecords records = EventSlot();
    records.second.IsFaded = true;
    Load(2, records);
    RunFrames();
    EXPECT_EQ(_eventPresenter->SetUpForLoadAsyncCalls.Count(), 1U);
    // The missing `Fade::Out` is the point: the same slot without `IsFaded` ends with a reveal.
    EXPECT_EQ(Fades(), std::vector<Fade>{Fade::In});
}

TEST_F(LoadSlotTest, EventSlotWithoutAnEventLoadsInFreePlay) {
    LoadCallsFinishAtOnce();
    SlotRecords records = EventSlot();
    // The base scene still says `Event`, but without a key there is no scenario to resume, so the
    // load falls back to `Daily` and never pauses.
    records.second.EventKey = EventKey::EMPTY;
    Load(2, records);
    RunFrames();
    EXPECT_EQ(_sceneEntity->BaseScene(), SceneName::Daily);
    EXPECT_EQ(_eventPresenter->EndEventCalls.Count(), 1U);
    EXPECT_TRUE(_eventPresenter->SetUpForLoadAsyncCalls.Empty());
    EXPECT_EQ(_pauseCount, 0);
}

TEST_F(LoadSlotTest, SavedTimeOfAnEventSlotRoundTripsToTheScenarioResume) {
    SaveCallsFinishAtOnce();
    LoadCallsFinishAtOnce();
    // Prepares the live state so that the save below writes an in-event slot.
    _saveDataEntity->EventSaveData.EventKey = EventKey::B_KANOJONOSHINEN;
    _saveDataEntity->GameFieldEnum = SceneName::Deck;
    _sceneEntity->ChangeBaseScene(SceneName::Event);
    _clock->Time = MakeLocalDateTime(2025, 2, 3, 23, 59, 58);
    _saveController->SaveToSlot(4);
    // Moves the clock to 00:00:07 on the next day. A resume time taken from the clock at load time
    // would then differ from the saved 23:59:58.
    _clock->Advance(std::chrono::seconds(9));

    // Fires the subject directly, because `Load` would overwrite the slot just saved with a
    // hand-built record.
    _loadController->LoadSubject.OnNext(4);
    RunFrames();
    ASSERT_EQ(_eventPresenter->SetUpForLoadAsyncCalls.Count(), 1U);
    EXPECT_EQ(std::get<2>(_eventPresenter->SetUpForLoadAsyncCalls.Last()),
              MakeLocalDateTime(2025, 2, 3, 23, 59, 58));
}

TEST_F(LoadSlotTest, LoadDuringAnEventCancelsIt) {
    LoadCallsFinishAtOnce();
    // The event runner's wait for the scenario of a running event.
    _eventEntity->StartEvent();
    bool runnerCancelled = false;
    // Plays the part of the runner: its callback fires if the load cancels the token of the
    // running event.
    auto runner =
        _eventEntity->CancellationDisposable().Token().Register([&] { runnerCancelled = true; });

    Load(3, Slot(SceneName::Cafeteria, 4, SceneName::Daily));
    EXPECT_TRUE(runnerCancelled);
    EXPECT_FALSE(_eventEntity->IsExecuting());
    EXPECT_EQ(_sceneEntity->FieldScene(), SceneName::Cafeteria);
}

TEST_F(LoadSlotTest, LoadDuringAnInEventLoadEndsThatEventUnrecorded) {
    LoadCallsFinishAtOnce();
    std::vector<EventKey> finished;
    auto finish =
        _eventEntity->FinishObservable().Subscribe([&](EventKey key) { finished.push_back(key); });
    Load(2, EventSlot());
    RunFrames();
    // The scenario wait stays open even though the other load calls finish at once, so the event
    // is still running when the second load starts.
    ASSERT_EQ(_eventPresenter->ScenarioWaitingAsyncCalls.WaitingCount(), 1U);

    Load(3, Slot(SceneName::Cafeteria, 4, SceneName::Daily));
    EXPECT_FALSE(_eventEntity->IsExecuting());
    EXPECT_EQ(_hpEntity->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_EQ(_sceneEntity->BaseScene(), SceneName::Daily);
    EXPECT_EQ(_sceneEntity->FieldScene(), SceneName::Cafeteria);

    // The old scenario ending later changes nothing.
    _eventPresenter->ScenarioWaitingAsyncCalls.Complete();
    // Completing the old wait publishes no finished event, and the base scene stays as the newer
    // load set it.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(_sceneEntity->BaseScene(), SceneName::Daily);
}

TEST_F(LoadSlotTest, InEventLoadOvertakenMidwayLeavesTheNewerLoadAlone) {
    // Only the parameter load answers by itself, so each load stops at its fade and the two can
    // overlap.
    _scenarioParams->LoadAsyncCalls.CompleteAtOnce(ScenarioParamBytes{7, 7});
    Load(2, EventSlot());
    ASSERT_EQ(_transition->TransitionAsyncCalls.WaitingCount(), 1U);

    // A newer load in free play starts while the first one fades out.
    Load(3, Slot(SceneName::Cafeteria, 4, SceneName::Daily));
    EXPECT_FALSE(_eventEntity->IsExecuting());
    ASSERT_EQ(_transition->TransitionAsyncCalls.WaitingCount(), 2U);

    // Waiting calls are answered oldest first, so this one belongs to slot 2 and the next to slot
    // 3.
    _transition->TransitionAsyncCalls.Complete();  // the overtaken load's fade
    _transition->TransitionAsyncCalls.Complete();  // the newer load's fade
    RunFrames();
    // After its fade the overtaken load must notice that it is outdated and stop; had it carried
    // on, it would have paused play and set up its scenario.
    EXPECT_EQ(_pauseCount, 0);
    EXPECT_EQ(_sceneEntity->BaseScene(), SceneName::Daily);
    EXPECT_EQ(_sceneEntity->FieldScene(), SceneName::Cafeteria);
    EXPECT_EQ(_hpEntity->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_TRUE(_eventPresenter->SetUpForLoadAsyncCalls.Empty());
    EXPECT_EQ(_resumeCount, 0);
}

TEST_F(LoadSlotTest, InEventLoadThatFailsEndsItsEventRevealsAndResumes) {
    LoadCallsFinishAtOnce();
    // Must follow `LoadCallsFinishAtOnce`, since it takes back the immediate answer for this one
    // call so that the test can fail it.
    _eventPresenter->SetUpForLoadAsyncCalls.CompleteLater();
    Load(2, EventSlot());
    RunFrames();
    _eventPresenter->SetUpForLoadAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no chapter")));

    EXPECT_FALSE(_eventEntity->IsExecuting());
    EXPECT_EQ(_hpEntity->IsInEvent(), HpEntity::HpEvent::End);
    // The load had already covered the screen, so the failure path has to reveal it again, or the
    // player would resume behind a black screen.
    EXPECT_EQ(Fades(), (std::vector<Fade>{Fade::In, Fade::Out}));
    EXPECT_EQ(_resumeCount, 1);
}

TEST_F(LoadSlotTest, DailyLoadThatFailsResumesWithoutTouchingTheScreen) {
    Load(3, Slot(SceneName::Cafeteria, 4, SceneName::Daily));
    // The parameters are requested before any fade or change of state. A failure at this point
    // therefore leaves nothing to undo: no fade was requested, the room is still the starting one,
    // and play simply resumes.
    _scenarioParams->LoadAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no file")));
    EXPECT_TRUE(Fades().empty());
    EXPECT_EQ(_resumeCount, 1);
    EXPECT_EQ(_sceneEntity->FieldScene(), SceneName::PlayersRoom) << "nothing loaded";
}

}  // namespace
}  // namespace vt
