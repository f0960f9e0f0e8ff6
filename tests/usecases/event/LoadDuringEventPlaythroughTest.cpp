// A headless playthrough of a load that cancels a running event, with the real
// rules on both sides: the event runner, the clock rules (which keep the date
// count the runner reads) and the save and load use case, over the shared
// entities; only the edges (scenes, screen, scenario engine, files) are fakes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventWorld.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeLoadController.hpp"
#include "support/controllers/FakeScenarioDataController.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeSaveSlotPresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeLoadRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeScenarioParamRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "usecases/daily/TimeUseCase.hpp"
#include "usecases/ports/commands/CommandChangeTime.hpp"
#include "usecases/save/SaveLoadUseCase.hpp"

namespace vt {
namespace {

using testing::ContentRow;
using testing::EventWorld;

// The event world with the real clock rules and the real save and load rules.
class LoadDuringEventPlaythrough : public ::testing::Test {
protected:
    LoadDuringEventPlaythrough() {
        world.EndDateCountStandIn();
        clockRules->Initialize();
        // Every port of a save and a load answers at once; the scenario plays
        // until the test ends it.
        world.saveController->TakeScreenShotAsyncCalls.CompleteAtOnce();
        scenarioParams->LocalSaveAsyncCalls.CompleteAtOnce();
        scenarioParams->CloudSaveAsyncCalls.CompleteAtOnce();
        scenarioParams->LoadAsyncCalls.CompleteAtOnce(ScenarioParamBytes{4, 2});
        saveRepository->LocalSaveDataAsyncCalls.CompleteAtOnce();
        saveRepository->CloudSaveDataAsyncCalls.CompleteAtOnce();
        userData->FetchDataAsyncCalls.CompleteAtOnce();
        characterInfo->Ready = true;
        characterInfo->Names = {{CharacterEnum::Daikoku, "Daikoku"}};
        loadRepository->Ready = true;
        saveLoad->Initialize();
    }
    ~LoadDuringEventPlaythrough() override {
        saveLoad->Dispose();
        clockRules->Dispose();
    }

    // A free-play slot of the eighth month, in the archive at 09:41.
    static SlotRecords DailySlot() {
        SlotRecords records;
        SaveData& record = records.first;
        record.PlayersName = "Mio";
        record.SceneName = SceneName::Archive;
        record.Coordinate = {1.5f, -2.0f};
        record.Direction = Direction::Type::Back;
        record.Month = 7;
        record.Hour = 9;
        record.Minute = 41;
        record.Hp = 55;
        record.MaxHp = 100;
        record.EventList = SaveDataEntity::FreshExecutedEventMap();
        record.Weather = SaveDataEntity::FreshWeatherHistory();
        record.Interests = SaveDataEntity::FreshInterests();
        record.CharacterOverride = SaveDataEntity::FreshCharactersOverride();
        record.BaseScene = SceneName::Daily;
        return records;
    }

    EventWorld world;
    std::shared_ptr<CommandChangeTime> timeCommand = std::make_shared<CommandChangeTime>();
    std::shared_ptr<TimeUseCase> clockRules =
        std::make_shared<TimeUseCase>(world.event, world.saveData, world.time, timeCommand);
    std::shared_ptr<PlayerInformationEntity> playerInformation =
        std::make_shared<PlayerInformationEntity>(PlayersName("_______"));
    std::shared_ptr<fakes::FakeCommandTarget> commandTarget =
        std::make_shared<fakes::FakeCommandTarget>();
    std::shared_ptr<fakes::FakeLoadController> loadController =
        std::make_shared<fakes::FakeLoadController>();
    std::shared_ptr<fakes::FakeScenarioDataController> scenarioData =
        std::make_shared<fakes::FakeScenarioDataController>();
    std::shared_ptr<fakes::FakeScenarioParamRepository> scenarioParams =
        std::make_shared<fakes::FakeScenarioParamRepository>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> characterInfo =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeLoadRepository> loadRepository =
        std::make_shared<fakes::FakeLoadRepository>();
    std::shared_ptr<fakes::FakeSaveRepository> saveRepository =
        std::make_shared<fakes::FakeSaveRepository>();
    std::shared_ptr<fakes::FakeUserDataRepository> userData =
        std::make_shared<fakes::FakeUserDataRepository>();
    std::shared_ptr<fakes::FakeLoadPresenter> loadPresenter =
        std::make_shared<fakes::FakeLoadPresenter>();
    std::shared_ptr<fakes::FakeSavePresenter> savePresenter =
        std::make_shared<fakes::FakeSavePresenter>();
    std::shared_ptr<fakes::FakeSaveSlotPresenter> saveSlots =
        std::make_shared<fakes::FakeSaveSlotPresenter>();
    std::shared_ptr<fakes::FakeLocalClock> clock = std::make_shared<fakes::FakeLocalClock>();
    std::shared_ptr<SaveLoadUseCase> saveLoad = std::make_shared<SaveLoadUseCase>(
        world.signalBus, world.characters, world.event, world.hp, playerInformation, world.player,
        world.relationship, world.saveData, world.scene, world.story, world.time, world.transit,
        world.weather, commandTarget, loadController, world.saveController, scenarioData,
        scenarioParams, characterInfo, world.contents, loadRepository, saveRepository, userData,
        world.eventPresenter, loadPresenter, savePresenter, saveSlots, world.effects, world.fades,
        InitialPositionData{}, clock, world.scheduler);
};

TEST_F(LoadDuringEventPlaythrough, ALoadEndsAnEventThatRanPastMidnightUnrecordedAndTheNextOneCounts) {
    world.SetClock(GameDate(3), GameTime(23, 30));
    world.contents->Rows[EventKey::D_GOCHISO] =
        ContentRow(SceneName::Deck, SceneName::Corridor, EventKey::D_KURIYA);
    world.contents->Rows[EventKey::D_KURIYA] = ContentRow(SceneName::Cafeteria, SceneName::Deck);

    world.story->Ignite(EventKey::D_GOCHISO);
    world.Settle();
    ASSERT_TRUE(world.event->IsExecuting());
    // The start saved slot 0 through the real save flow, with the stage.
    ASSERT_EQ(saveRepository->LocalSaveDataAsyncCalls.Count(), 1U);
    EXPECT_EQ(std::get<2>(saveRepository->LocalSaveDataAsyncCalls.Last()).EventKey,
              EventKey::D_GOCHISO);
    EXPECT_EQ(world.story->NextEvent(), EventKey::D_KURIYA);

    // The scenario moves the clock past midnight: the clock rules count the
    // day, the pending next event lapses.
    timeCommand->AddTime(GameTime(1, 0));
    EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate(4));
    EXPECT_EQ(world.event->IncrementedDateCount(), 1);
    EXPECT_EQ(world.saveData->EventSaveData.IncrementedDateCount, 1);
    EXPECT_EQ(world.story->NextEvent(), EventKey::EMPTY);

    // The player loads a free-play slot while the scenario plays.
    loadRepository->Slots[2] = DailySlot();
    loadController->LoadSubject.OnNext(2);
    world.Settle();

    // The event let go inside the load and left no trace.
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_FALSE(world.runner->IsBusy());
    EXPECT_EQ(world.hp->IsInEvent(), HpEntity::HpEvent::End);
    EXPECT_TRUE(world.DoneOn(3).empty());
    EXPECT_TRUE(world.DoneOn(4).empty());
    EXPECT_TRUE(world.systemData->EventList().empty());
    EXPECT_EQ(world.eventPresenter->EndEventCalls.Count(), 1U);
    // The slot's world stands, and the load's own date change counts nothing.
    EXPECT_EQ(world.time->DateReactiveProperty().Value(), GameDate(7));
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), GameTime(9, 41));
    EXPECT_EQ(world.event->IncrementedDateCount(), 0);
    EXPECT_EQ(world.saveData->Month, 7);
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Archive);
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
    EXPECT_EQ(scenarioData->SetScenarioParamCalls.Last(), (ScenarioParamBytes{4, 2}));

    // The old scenario ending late changes nothing.
    world.eventPresenter->PlayAsyncCalls.CompleteAll();
    world.Settle();
    EXPECT_TRUE(world.DoneOn(3).empty());
    EXPECT_TRUE(world.DoneOn(7).empty());

    // The next event plays through and is recorded under the loaded day.
    world.signalBus->Fire<ResumeSignal>();
    world.story->Ignite(EventKey::D_KURIYA);
    world.Settle();
    ASSERT_TRUE(world.event->IsExecuting());
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    EXPECT_EQ(world.DoneOn(7), std::vector<EventKey>{EventKey::D_KURIYA});
    EXPECT_TRUE(world.IsPlayRunning());
    EXPECT_FALSE(world.runner->IsBusy());
}

}  // namespace
}  // namespace vt
