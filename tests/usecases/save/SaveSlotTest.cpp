/*
 * Follows saves from their trigger to the records written, and covers the cases in which a save
 * waits, fails or is left out. Each test fires a slot through _saveController, settles the port
 * calls the use case makes, and checks the arguments the fakes recorded. A full save takes the
 * screenshot, shows the dialog, stores the scenario parameters, updates the slot tables, writes
 * the device record, hides the dialog, makes the cloud copies and enables the slot for loading.
 * Calls left pending let a test look between two steps, while the base scene and the event key
 * decide whether a save counts as in-event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <tuple>

#include "SaveLoadFixture.hpp"
#include "log/Log.hpp"
#include "usecases/save/AutoSaveUseCase.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;

// Adds readers for the latest device write, whose recorded arguments are the slot, the record and
// the event snapshot, in that order.
class SaveSlotTest : public testing::SaveLoadFixture {
protected:
    // Needs at least one device write. It refers to the latest one, so call it again after a
    // further save.
    const SaveData& WrittenRecord() const {
        return std::get<1>(_saveRepository->LocalSaveDataAsyncCalls.Last());
    }
    const EventSaveData& WrittenSnapshot() const {
        return std::get<2>(_saveRepository->LocalSaveDataAsyncCalls.Last());
    }
};

TEST_F(SaveSlotTest, SaveWritesTheDeviceCopyThenTheCloudCopy) {
    // Each part of a save has its own source: the parameter bytes come from here, the name, place
    // and time of day from _saveDataEntity, the date text from the clock and the base scene from
    // _sceneEntity.
    _scenarioData->Params = {1, 2, 3};
    _saveDataEntity->PlayersNameString = "Mio";
    _saveDataEntity->GameFieldEnum = SceneName::Cafeteria;
    _saveDataEntity->Hour = 9;
    _saveDataEntity->Minute = 41;
    _clock->Time = MakeLocalDateTime(2024, 5, 6, 7, 8, 9);

    _saveController->SaveToSlot(3);
    // Nothing is set to finish at once in this test, so the save halts at each port call and the
    // checks show what has happened so far and what has not.
    ASSERT_EQ(_saveController->TakeScreenShotAsyncCalls.Count(), 1U);
    EXPECT_EQ(_saveController->TakeScreenShotAsyncCalls.Last(),
              std::make_tuple(3, SceneName::Daily));
    EXPECT_TRUE(_savePresenter->ShowDialogCalls.Empty()) << "the screenshot comes first";

    _saveController->TakeScreenShotAsyncCalls.Complete();
    EXPECT_EQ(_savePresenter->ShowDialogCalls.All(), std::vector<bool>{false})
        << "a player's save shows the popup";
    EXPECT_EQ(_scenarioParams->LocalSaveAsyncCalls.Last(),
              std::make_tuple(3, ScenarioParamBytes{1, 2, 3}));
    EXPECT_TRUE(_saveSlots->SetDataSlotCalls.Empty());

    // Once the parameters are stored, the screens and the load repository receive the new record
    // while the device write is still open.
    _scenarioParams->LocalSaveAsyncCalls.Complete();
    ASSERT_EQ(_saveSlots->SetDataSlotCalls.Count(), 1U);
    ASSERT_EQ(_loadRepository->SetDataSlotCalls.Count(), 1U);
    const SaveData& record = WrittenRecord();
    EXPECT_EQ(record.PlayersName, "Mio");
    EXPECT_EQ(record.SceneName, SceneName::Cafeteria);
    EXPECT_EQ(record.Hour, 9);
    EXPECT_EQ(record.Minute, 41);
    EXPECT_EQ(record.BaseScene, SceneName::Daily);
    // Each part of the date is padded to two digits, so 7:08:09 on 6 May becomes "2024-05-06
    // 07:08:09".
    EXPECT_EQ(record.DateTime, "2024-05-06 07:08:09");
    EXPECT_EQ(std::get<1>(_loadRepository->SetDataSlotCalls.Last()), record);
    // A save in free play replaces an in-event snapshot with the empty one.
    EXPECT_EQ(WrittenSnapshot(), EventSaveData());
    // The scenario engine is asked for a save of its own only inside an event.
    EXPECT_TRUE(_eventPresenter->SaveCalls.Empty());
    EXPECT_TRUE(_savePresenter->HideDialogCalls.Empty());

    _saveRepository->LocalSaveDataAsyncCalls.Complete();
    EXPECT_EQ(_savePresenter->HideDialogCalls.Count(), 1U) << "hidden once the device copy is made";
    // The cloud copies follow the device order, parameters before record, and the second starts
    // only after the first has finished.
    EXPECT_EQ(_scenarioParams->CloudSaveAsyncCalls.Count(), 1U);
    EXPECT_TRUE(_saveRepository->CloudSaveDataAsyncCalls.Empty());
    // A finished device copy is not enough: the slot can be loaded only after the cloud copies
    // too.
    EXPECT_FALSE(_loadController->EnabledSlots.contains(3));

    _scenarioParams->CloudSaveAsyncCalls.Complete();
    _saveRepository->CloudSaveDataAsyncCalls.Complete();
    EXPECT_EQ(std::get<1>(_saveRepository->CloudSaveDataAsyncCalls.Last()), record);
    EXPECT_TRUE(_loadController->EnabledSlots.contains(3));
}

TEST_F(SaveSlotTest, MidnightIsStoredAsOneMinutePast) {
    SaveCallsFinishAtOnce();
    struct Case {
        std::int32_t hour, minute, storedMinute;
    };
    // Only hour 0 with minute 0 is shifted: 0:00 is stored as 0:01, while 0:30 and 12:00 stay as
    // they are. The hour is never changed.
    for (const Case c : {Case{0, 0, 1}, Case{0, 30, 30}, Case{12, 0, 0}}) {
        _saveDataEntity->Hour = c.hour;
        _saveDataEntity->Minute = c.minute;
        _saveController->SaveToSlot(4);
        EXPECT_EQ(WrittenRecord().Hour, c.hour);
        EXPECT_EQ(WrittenRecord().Minute, c.storedMinute) << c.hour << ":" << c.minute;
    }
}

TEST_F(SaveSlotTest, EachSlotIsSavedByItsOwnTrigger) {
    SaveCallsFinishAtOnce();
    // The auto-save only pulls the triggers of _saveController; the use case from SetUp, listening
    // to that same controller, does the saving.
    const auto autoSave =
        std::make_shared<AutoSaveUseCase>(_playerPosition, _sceneEntity, _saveController);
    autoSave->Initialize();
    _playerPosition->Resume(ResumeSignal{});

    // Slot 1 every 10 seconds while the slot screens are closed.
    _scheduler.Advance(10s);
    ASSERT_EQ(_saveController->TakeScreenShotAsyncCalls.Count(), 1U);
    EXPECT_EQ(_saveController->TakeScreenShotAsyncCalls.Last(),
              std::make_tuple(1, SceneName::Daily));
    // A whole further period passes with the screen open and the count stays at 1, so a period
    // that ends meanwhile brings no save.
    _saveController->LoadViewActive = true;
    _scheduler.Advance(10s);
    EXPECT_EQ(_saveController->TakeScreenShotAsyncCalls.Count(), 1U);
    _saveController->LoadViewActive = false;

    // Slot 2 on a door change in free play; a room change in an event is no door.
    _playerPosition->ChangeScene(SceneName::Deck);
    EXPECT_EQ(_saveController->TakeScreenShotAsyncCalls.Last(),
              std::make_tuple(2, SceneName::Daily));

    // Slot 0 when an event starts, with the event's stage.
    _sceneEntity->ChangeBaseScene(SceneName::Event);
    // The base scene is already Event, so this move adds nothing to the count of 1 left by the
    // door to Deck.
    _playerPosition->ChangeScene(SceneName::Corridor);
    EXPECT_EQ(_saveController->AutoSaveChangeSceneCalls.Count(), 1U);
    // The key has to be there before the trigger, because a save in the event's base scene without
    // a key is left out.
    _saveDataEntity->EventSaveData.EventKey = EventKey::B_SOSURU;  // as the event runner sets it first
    _saveController->AutoSaveStartEvent();
    EXPECT_EQ(_saveController->TakeScreenShotAsyncCalls.Last(),
              std::make_tuple(0, SceneName::Event));
    // Back in free play, so the player's saves below show the popup even though the event key is
    // still set.
    _sceneEntity->ChangeBaseScene(SceneName::Daily);

    // Slots 3 to 5 by the player.
    for (std::int32_t slot = 3; slot <= 5; ++slot) {
        _saveController->SaveToSlot(slot);
    }
    // Device writes are recorded in the order they were made, so the slot numbers alone show which
    // trigger fired when.
    std::vector<std::int32_t> slots;
    for (const auto& call : _saveRepository->LocalSaveDataAsyncCalls.All()) {
        slots.push_back(std::get<0>(call));
    }
    EXPECT_EQ(slots, (std::vector<std::int32_t>{1, 2, 0, 3, 4, 5}));
    // Slot 1, and every save inside an event, only block input; the others
    // show the saving popup.
    EXPECT_EQ(_savePresenter->ShowDialogCalls.All(),
              (std::vector<bool>{true, false, true, false, false, false}));
    for (std::int32_t slot = 0; slot <= 5; ++slot) {
        EXPECT_TRUE(_loadController->EnabledSlots.contains(slot)) << slot;
    }
    // TearDown disposes only the fixture's own use case, so this one is ended here.
    autoSave->Dispose();
}

TEST_F(SaveSlotTest, SaveInsideAnEventKeepsTheStageAndTheEnginesOwnSave) {
    SaveCallsFinishAtOnce();
    // The title is set on the main event alone, while the snapshot below holds its part P01. The
    // caption can therefore be right only if the part is traced back to its main event.
    _eventContent->Rows[EventKey::B_KANOJONOSHINEN].Title = "Wedding";
    _saveDataEntity->EventSaveData.EventKey = EventKey::B_KANOJONOSHINEN_P01;
    _saveDataEntity->EventSaveData.IsFaded = true;
    _saveDataEntity->EventSaveData.CharacterScenes[CharacterEnum::Benten] = SceneName::Deck;
    _sceneEntity->ChangeBaseScene(SceneName::Event);

    _saveController->SaveToSlot(4);
    EXPECT_EQ(WrittenRecord().BaseScene, SceneName::Event);
    EXPECT_EQ(WrittenSnapshot(), _saveDataEntity->EventSaveData);
    EXPECT_EQ(std::get<2>(_saveRepository->CloudSaveDataAsyncCalls.Last()),
              _saveDataEntity->EventSaveData);
    ASSERT_EQ(_saveSlots->SetEventDataSlotCalls.Count(), 1U);
    // A part's caption names its main event.
    EXPECT_EQ(std::get<1>(_saveSlots->SetEventDataSlotCalls.Last()), "Benten[Wedding]");
    // Only the caption goes by the main event; the stored snapshot keeps the part's own key, so
    // that a load can resume that part.
    EXPECT_EQ(std::get<1>(_loadRepository->SetEventDataSlotCalls.Last()).EventKey,
              EventKey::B_KANOJONOSHINEN_P01);
    // The engine saves under the same slot number, which keeps its file and the record together.
    EXPECT_EQ(_eventPresenter->SaveCalls.All(), std::vector<std::int32_t>{4});

    // The snapshot is a copy: the stage changing later leaves the slot alone.
    _saveDataEntity->EventSaveData.IsFaded = false;
    // The live flag is false by now, yet the write recorded earlier still holds true.
    EXPECT_TRUE(WrittenSnapshot().IsFaded);
}

// An auto-save or a save request that comes while an event starts (the base
// scene is the event's, its stage not yet) or ends (the stage cleared first)
// would store an in-event record with no event to resume: it is left out, and
// the slot keeps what it held. One that came before the event's stage was
// cleared is left out at the moment the stage is taken.
TEST_F(SaveSlotTest, SaveWhileAnEventStartsOrEndsIsLeftOut) {
    SaveCallsFinishAtOnce();
    _sceneEntity->ChangeBaseScene(SceneName::Event);
    // The event key is still the empty default here, so the save is turned away before its
    // screenshot.
    _saveController->SaveToSlot(1);
    // The frames give a save that was merely postponed the chance to show itself before the
    // checks.
    RunFrames(2);
    EXPECT_TRUE(_saveController->TakeScreenShotAsyncCalls.Empty());
    EXPECT_TRUE(_scenarioParams->LocalSaveAsyncCalls.Empty());
    EXPECT_TRUE(_saveRepository->LocalSaveDataAsyncCalls.Empty());

    // Holds the next save at its wait for the slots. It passes the first check because the key is
    // set, and meets the cleared stage only when it goes on.
    _loadRepository->Ready = false;
    _saveDataEntity->EventSaveData.EventKey = EventKey::B_SOSURU;
    _saveController->SaveToSlot(4);
    RunFrames(2);
    _saveDataEntity->EventSaveData = EventSaveData();  // the event ends meanwhile
    _loadRepository->Ready = true;
    RunFrames(2);
    EXPECT_TRUE(_saveRepository->LocalSaveDataAsyncCalls.Empty());
    EXPECT_TRUE(_loadRepository->SetDataSlotCalls.Empty());
    EXPECT_TRUE(_saveRepository->CloudSaveDataAsyncCalls.Empty());
    // Comparing the two counts covers both attempts: a save given up halfway must still take down
    // the dialog it had shown.
    EXPECT_EQ(_savePresenter->HideDialogCalls.Count(), _savePresenter->ShowDialogCalls.Count());
}

TEST_F(SaveSlotTest, ReplayFromTheEventListIsNeverSaved) {
    SaveCallsFinishAtOnce();
    // The base scene remains the free-play one, so it is the replay state alone that stops both
    // the player's slot 3 and the periodic slot 1.
    _eventEntity->StartEventLog();
    _saveController->SaveToSlot(3);
    _saveController->SaveToSlot(1);
    EXPECT_TRUE(_saveController->TakeScreenShotAsyncCalls.Empty());
    EXPECT_TRUE(_savePresenter->ShowDialogCalls.Empty());
    EXPECT_TRUE(_scenarioParams->LocalSaveAsyncCalls.Empty());
}

TEST_F(SaveSlotTest, SaveThatFailsHidesItsDialogAndLeavesTheSlotDisabled) {
    // Only the first two steps finish by themselves, which leaves the device write open for the
    // failure below.
    _saveController->TakeScreenShotAsyncCalls.CompleteAtOnce();
    _scenarioParams->LocalSaveAsyncCalls.CompleteAtOnce();
    _saveController->SaveToSlot(5);
    _saveRepository->LocalSaveDataAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_EQ(_savePresenter->HideDialogCalls.Count(), 1U);
    // The failure ends the save at the device write, so no cloud copy can exist without a device
    // copy.
    EXPECT_TRUE(_scenarioParams->CloudSaveAsyncCalls.Empty());
    EXPECT_FALSE(_loadController->EnabledSlots.contains(5));
}

TEST_F(SaveSlotTest, SavesOverlapEachOnItsOwnRecord) {
    // With the screenshots out of the way, both saves stop at storing their parameters, the point
    // just before the record is built.
    _saveController->TakeScreenShotAsyncCalls.CompleteAtOnce();
    _saveDataEntity->Hour = 8;
    _saveController->SaveToSlot(3);
    _saveController->SaveToSlot(1);
    ASSERT_EQ(_scenarioParams->LocalSaveAsyncCalls.WaitingCount(), 2U);

    // The periodic save starts while the player's save is between its steps;
    // each takes the state of its own moment and writes it whole.
    _scenarioParams->LocalSaveAsyncCalls.Complete();
    // The oldest call was completed first, so slot 3 has already taken hour 8. Slot 1 was also
    // requested at hour 8 but builds its record only after the next completion, and so takes 9.
    _saveDataEntity->Hour = 9;
    _scenarioParams->LocalSaveAsyncCalls.Complete();
    // Both records exist by now, so hour 10 must appear in neither of them.
    _saveDataEntity->Hour = 10;
    _saveRepository->LocalSaveDataAsyncCalls.CompleteAll();
    const auto& writes = _saveRepository->LocalSaveDataAsyncCalls.All();
    ASSERT_EQ(writes.size(), 2U);
    EXPECT_EQ(std::get<0>(writes[0]), 3);
    EXPECT_EQ(std::get<1>(writes[0]).Hour, 8);
    EXPECT_EQ(std::get<0>(writes[1]), 1);
    EXPECT_EQ(std::get<1>(writes[1]).Hour, 9);
    EXPECT_EQ(_savePresenter->HideDialogCalls.Count(), 2U);
}

TEST_F(SaveSlotTest, SaveBeforeTheSlotsAreReadyWaitsWithItsDialogShown) {
    SaveCallsFinishAtOnce();
    // The wait for the slots lies after the parameters are stored and before the slot tables are
    // updated, so the checks below find one parameter write and no record.
    _loadRepository->Ready = false;
    _saveController->SaveToSlot(3);
    RunFrames(3);
    EXPECT_EQ(_savePresenter->ShowDialogCalls.Count(), 1U);
    EXPECT_EQ(_scenarioParams->LocalSaveAsyncCalls.Count(), 1U);
    EXPECT_TRUE(_loadRepository->SetDataSlotCalls.Empty());

    _loadRepository->Ready = true;
    // The waiting save looks at the flag again each frame, so a single step carries it to the end.
    _scheduler.StepFrame();
    EXPECT_EQ(_loadRepository->SetDataSlotCalls.Count(), 1U);
    EXPECT_EQ(_savePresenter->HideDialogCalls.Count(), 1U);
}

TEST_F(SaveSlotTest, AnInEventSaveThatWaitedPairsTheStageWithTheScenariosOwnSave) {
    SaveCallsFinishAtOnce();
    _loadRepository->Ready = false;
    _eventContent->Rows[EventKey::B_SOSURU].Title = "Lesson";
    _sceneEntity->ChangeBaseScene(SceneName::Event);
    _saveDataEntity->EventSaveData.EventKey = EventKey::B_SOSURU;
    // This is the stage at the moment of the request. The camera is at (5, 6) when the wait ends,
    // and that later position is the one to be written.
    _saveDataEntity->EventSaveData.CameraPosition = {1.0F, 2.0F};
    _saveController->SaveToSlot(4);
    RunFrames(3);

    // The scenario plays on while the save waits: the stage moves.
    _saveDataEntity->EventSaveData.CameraPosition = {5.0F, 6.0F};
    _saveDataEntity->EventSaveData.CharacterScenes[CharacterEnum::Benten] = SceneName::Deck;
    // The engine has not been asked to save during the wait. Had it saved at the request, its
    // progress would belong to the old stage and the snapshot to the new one.
    EXPECT_TRUE(_eventPresenter->SaveCalls.Empty());
    _loadRepository->Ready = true;
    _scheduler.StepFrame();

    // The stage written is the one of the moment the scenario engine saved.
    ASSERT_EQ(_eventPresenter->SaveCalls.All(), std::vector<std::int32_t>{4});
    // Comparing with the live entity works because nothing moves the stage after the step that
    // finished the save.
    EXPECT_EQ(WrittenSnapshot(), _saveDataEntity->EventSaveData);
    EXPECT_EQ(std::get<1>(_loadRepository->SetEventDataSlotCalls.Last()),
              _saveDataEntity->EventSaveData);
    EXPECT_EQ(std::get<1>(_saveSlots->SetEventDataSlotCalls.Last()), "Benten[Lesson]");
}

TEST_F(SaveSlotTest, AFailedSlotFetchStillLetsTheSessionSave) {
    // A start-up of its own, whose fetch fails before any slot table came.
    _useCase->Dispose();
    // SetUp left the flag true; without this reset, the readiness check below would pass whatever
    // the new start-up did.
    _loadRepository->Ready = false;
    // Has to exist before the start-up runs, so that it catches the warning.
    log::Capture capture;
    const auto useCase = MakeUseCase();
    useCase->Initialize();
    _userData->FetchDataAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("the save folder is unreadable")));
    _scheduler.StepFrame();
    EXPECT_EQ(capture.Count(log::Severity::Warning, "slots start empty"), 1);
    ASSERT_EQ(_loadRepository->ConstructCalls.Count(), 1U);
    // The table handed over has an entry for each of the six slots, all with empty records, and is
    // not simply an empty map.
    const SlotTable& handed = _loadRepository->ConstructCalls.Last();
    ASSERT_EQ(handed.size(), 6U);
    for (const auto& [slot, records] : handed) {
        EXPECT_TRUE(records.first.IsEmpty()) << slot;
    }
    EXPECT_TRUE(_loadRepository->IsReady());
    EXPECT_TRUE(_loadController->EnabledSlots.empty());

    // The session's saves go through and can be loaded.
    SaveCallsFinishAtOnce();
    _saveController->SaveToSlot(3);
    EXPECT_EQ(_loadRepository->SetDataSlotCalls.Count(), 1U);
    EXPECT_EQ(_savePresenter->HideDialogCalls.Count(), 1U);
    EXPECT_TRUE(_loadController->EnabledSlots.contains(3));
    // TearDown knows only the first use case, so the one made here is disposed by the test.
    useCase->Dispose();
}

TEST_F(SaveSlotTest, FetchedSlotsFillTheScreensOnceTheTablesHaveCome) {
    // Captions need the character names, so the slots sent below must be held back until this
    // table is ready.
    _characterInfo->Ready = false;
    _eventContent->Rows[EventKey::B_KANOJONOSHINEN].Title = "Wedding";
    SlotTable slots;
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        slots[slot] = {};
    }
    // A scene name is enough to make a record count as filled. Slot 2 is a free-play save; slot 4
    // also carries an event key and so gets a caption with name and title.
    slots[2].first.SceneName = SceneName::Deck;
    slots[4].first.SceneName = SceneName::Archive;
    slots[4].second.EventKey = EventKey::B_KANOJONOSHINEN;
    _userData->DataSubject.OnNext(slots);
    RunFrames(2);
    EXPECT_TRUE(_saveSlots->SetDataCalls.Empty());
    EXPECT_TRUE(_loadRepository->ConstructCalls.Empty());

    _characterInfo->Ready = true;
    _scheduler.StepFrame();
    ASSERT_EQ(_saveSlots->SetDataCalls.Count(), 1U);
    const auto& captions = std::get<1>(_saveSlots->SetDataCalls.Last());
    ASSERT_EQ(captions.size(), 6U);
    // An empty slot still gets a caption, made of no name and no title around the brackets, so
    // positions in the list match slot numbers.
    EXPECT_EQ(captions[0], "[]");
    EXPECT_EQ(captions[4], "Benten[Wedding]");
    // Of the six slots, only the two with a filled record can be loaded.
    EXPECT_EQ(_loadController->EnabledSlots, (std::set<std::int32_t>{2, 4}));
    EXPECT_EQ(_loadRepository->ConstructCalls.Count(), 1U);
}

}  // namespace
}  // namespace vt
