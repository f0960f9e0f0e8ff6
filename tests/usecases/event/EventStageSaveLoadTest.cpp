// A save made in the middle of an event and loaded again, with the real rules
// on both sides: the stage's command reactions, movement and animations, the
// forced-room upkeep, and the save and load rules, over the shared entities.
// Only the edges (scenes, screen, scenario engine, files) are fakes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "StageWorld.hpp"
#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "support/controllers/FakeLoadController.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "support/controllers/FakeScenarioDataController.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeSaveSlotPresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakeLoadRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeScenarioParamRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "usecases/event/OverrideSceneUseCase.hpp"
#include "usecases/save/SaveLoadUseCase.hpp"

namespace vt {
namespace {

using A = AnimationType;
using C = CharacterEnum;
using E = OverrideSceneExpired;

// Joins the save and load rules to a built stage over the same entities. What a script command
// writes on the stage is therefore what a save reads, and what a load restores is what the next
// stage is drawn from.
class EventStageSaveLoadTest : public ::testing::Test {
protected:
    EventStageSaveLoadTest() {
        // The bus knows both signals before it is handed to the save and load rules, which share
        // it.
        bus->DeclareSignal<PauseSignal>();
        bus->DeclareSignal<ResumeSignal>();
        // The camera's ChangeTargetAsync is left out of this list on purpose of the test's flow:
        // its call keeps waiting until the test supplies the position the camera reached.
        world.positions->MoveAsyncCalls.CompleteAtOnce();
        world.positions->MovePlayerAsyncCalls.CompleteAtOnce();
        world.positions->ChangePlayerDirectionAsyncCalls.CompleteAtOnce();
        world.animations->TrigAnimationAsyncCalls.CompleteAtOnce();
        world.animations->ChangeAnimationAsyncCalls.CompleteAtOnce();
        world.effects->ActivateAsyncCalls.CompleteAtOnce();
        // Every port of a save and a load answers at once; the scenario plays
        // until the test ends it.
        saveController->TakeScreenShotAsyncCalls.CompleteAtOnce();
        scenarioParams->LocalSaveAsyncCalls.CompleteAtOnce();
        scenarioParams->CloudSaveAsyncCalls.CompleteAtOnce();
        // The bytes have no meaning to the checks here; the load just needs some scenario state to
        // receive.
        scenarioParams->LoadAsyncCalls.CompleteAtOnce(ScenarioParamBytes{1, 2, 3});
        saveRepository->LocalSaveDataAsyncCalls.CompleteAtOnce();
        saveRepository->CloudSaveDataAsyncCalls.CompleteAtOnce();
        eventPresenter->SetUpForLoadAsyncCalls.CompleteAtOnce();
        userData->FetchDataAsyncCalls.CompleteAtOnce();
        // The data sources report themselves ready from the start, so no step has to wait for
        // master data.
        characterInfo->Ready = true;
        characterInfo->Names = {{C::Benten, "Benten"}};
        eventContent->Ready = true;
        loadRepository->Ready = true;

        // Built here rather than in its declaration, after the fakes have been told how to answer.
        // The entities and the screen fakes come from world, so both sides work on the same
        // objects.
        saveLoad = std::make_shared<SaveLoadUseCase>(
            bus, world.characters, world.event, world.hp, world.playerInformation, world.player,
            world.relationship, world.saveData, world.scene, story, world.time, world.transit,
            world.weather, world.commandTarget, loadController, saveController, scenarioData,
            scenarioParams, characterInfo, eventContent, loadRepository, saveRepository, userData,
            eventPresenter, world.loadPresenter, world.savePresenter, saveSlots, world.effects,
            world.fades, InitialPositionData{}, clock, world.scheduler);
        saveLoad->Initialize();
        // The override rules must be listening before the stage is built and commands run, as they
        // keep up the forced rooms that the test sets and loads.
        overrides->Initialize();

        // Benten's event runs in the cafeteria.
        world.saveData->EventSaveData.EventKey = EventKey::B_KANOJONOSHINEN;
        world.BuildStage();
    }
    // The rules are disposed in the reverse order of their start. The scenario wait is cancelled
    // last, because after a load the fake is still playing and nothing else would end it.
    ~EventStageSaveLoadTest() override {
        overrides->Dispose();
        saveLoad->Dispose();
        testing::CancelWaiting(eventPresenter->ScenarioWaitingAsyncCalls);
    }

    // Declared first because later members use it while they are initialised: the save controller
    // takes world.scenes, and the override rules take its entities.
    testing::StageWorld world{SceneName::Cafeteria};
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<StoryEntity> story = std::make_shared<StoryEntity>();
    std::shared_ptr<fakes::FakeLoadController> loadController =
        std::make_shared<fakes::FakeLoadController>();
    std::shared_ptr<fakes::FakeSaveController> saveController =
        std::make_shared<fakes::FakeSaveController>(world.scenes);
    std::shared_ptr<fakes::FakeScenarioDataController> scenarioData =
        std::make_shared<fakes::FakeScenarioDataController>();
    std::shared_ptr<fakes::FakeScenarioParamRepository> scenarioParams =
        std::make_shared<fakes::FakeScenarioParamRepository>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> characterInfo =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> eventContent =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeLoadRepository> loadRepository =
        std::make_shared<fakes::FakeLoadRepository>();
    std::shared_ptr<fakes::FakeSaveRepository> saveRepository =
        std::make_shared<fakes::FakeSaveRepository>();
    std::shared_ptr<fakes::FakeUserDataRepository> userData =
        std::make_shared<fakes::FakeUserDataRepository>();
    std::shared_ptr<fakes::FakeEventPresenter> eventPresenter =
        std::make_shared<fakes::FakeEventPresenter>();
    std::shared_ptr<fakes::FakeSaveSlotPresenter> saveSlots =
        std::make_shared<fakes::FakeSaveSlotPresenter>();
    std::shared_ptr<fakes::FakeLocalClock> clock = std::make_shared<fakes::FakeLocalClock>();
    // Stays empty until the constructor body fills it, since it needs nearly all the other
    // members.
    std::shared_ptr<SaveLoadUseCase> saveLoad;
    std::shared_ptr<OverrideSceneUseCase> overrides =
        std::make_shared<OverrideSceneUseCase>(world.characters, world.saveData, world.time);
};

// Runs in three stages: the script changes the stage and slot 4 is saved, the script then changes
// the same things again, and finally the slot is loaded. The last checks must find the saved
// values, not the later ones.
TEST_F(EventStageSaveLoadTest, SaveInsideAnEventHoldsTheStageAndItsLoadDrawsThatStageAgain) {
    // The scenario sets its stage: Benten walks in, Hotei fishes, the screen
    // blooms, the camera glides to Benten, Ebisu leaves until the event's end.
    world.commandChangePosition->ChangePosition(C::Benten, Coordinate(2, 3), Direction::Type::Left,
                                                SceneName::Cafeteria, 1.0f);
    // Frames pass so that the walk can finish before further commands build on it.
    world.Frames(10);
    // The last argument makes the fishing lasting, so it is part of the stage's state and must
    // reach the snapshot.
    world.commandChangeAnimation->ChangeAnimation(C::Hotei, A::Fishing, 1.0f, true);
    world.commandEffect->Activate({ImageEffect::Bloom}, {0.4f}, {"soft"}, 0.2f);
    world.commandTarget->SetTarget(C::Benten, 1.0f);
    // Completing the glide with (5, 6) settles where the camera stands; the snapshot is expected
    // to hold exactly this position.
    world.camera->ChangeTargetAsyncCalls.Complete(engine::Vector2{5, 6});
    world.commandOverrideScene->Override(C::Ebisu, SceneName::Scenario, E::EndOfEvent);
    // The player is moved with Common as the scene, yet the saved room below is still the
    // cafeteria: this command changes position and direction, not the room.
    world.commandChangePosition->ChangePosition(C::Player, Coordinate(-1, 2), Direction::Type::Back,
                                                SceneName::Common, 1.0f);

    saveController->SaveToSlot(4);
    ASSERT_EQ(saveRepository->LocalSaveDataAsyncCalls.Count(), 1U);
    // The save has two parts: the record keeps the player's place and the forced rooms, and the
    // snapshot keeps the event's stage with its characters, animations, effects and camera.
    const auto& [slot, record, snapshot] = saveRepository->LocalSaveDataAsyncCalls.Last();
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(record.SceneName, SceneName::Cafeteria);
    // The base scene Event marks the save as made inside an event.
    EXPECT_EQ(record.BaseScene, SceneName::Event);
    EXPECT_EQ(record.Coordinate, (engine::Vector2{-1, 2}));
    EXPECT_EQ(record.Direction, Direction::Type::Back);
    // The override is stored with its expiry, since the room alone would not tell the load when
    // Ebisu may return.
    EXPECT_EQ(record.CharacterOverride.at(C::Ebisu),
              OverrideSceneInfo(SceneName::Scenario, E::EndOfEvent));
    EXPECT_EQ(snapshot.CharacterScenes.at(C::Benten), SceneName::Cafeteria);
    EXPECT_EQ(snapshot.CharacterPositions.at(C::Benten), (engine::Vector2{2, 3}));
    EXPECT_EQ(snapshot.CharacterDirections.at(C::Benten), Direction::Type::Left);
    EXPECT_EQ(snapshot.Animations.at(C::Hotei), A::Fishing);
    EXPECT_EQ(snapshot.ImageEffects, std::vector<ImageEffect>{ImageEffect::Bloom});
    EXPECT_EQ(snapshot.EffectOptions, std::vector<std::string>{"soft"});
    EXPECT_EQ(snapshot.CameraPosition, (engine::Vector2{5, 6}));

    // The event goes on and changes the stage; then the player loads the slot.
    world.commandChangePosition->ChangePosition(C::Benten, Coordinate(0, 0), Direction::Type::Front,
                                                SceneName::Deck, 1.0f);
    // The same animation with false as its last argument ends the lasting fishing.
    world.commandChangeAnimation->ChangeAnimation(C::Hotei, A::Fishing, 1.0f, false);
    world.commandOverrideScene->Override(C::Ebisu, SceneName::Common, E::Disabled);
    // Calls from before the load are dropped; otherwise the searches below could be satisfied by
    // the first building of the stage.
    world.positions->TransitCalls.Clear();
    world.positions->MoveAsyncCalls.Clear();
    world.animations->ChangeAnimationAsyncCalls.Clear();
    const int stagesBefore = world.stagesBuilt;

    // The test passes just the slot number that was saved to; everything restored has to come
    // through the rules.
    loadController->LoadSubject.OnNext(4);
    // Unloading, loading and drawing the stage take several frames, so enough are run for the
    // scene list to settle.
    world.Frames(40);
    EXPECT_EQ(world.stagesBuilt, stagesBefore + 1) << "the stage is drawn anew";
    EXPECT_TRUE(world.event->IsExecuting());
    // The saved room is the cafeteria, so the list looks as it did before, although the stage was
    // rebuilt once.
    EXPECT_EQ(world.scenes->Names(),
              (std::vector<std::string>{"Common", "Scenario", "Cafeteria", "Event"}));
    // Benten stands in the room again, where and how the save had her.
    const auto benten = std::make_tuple(C::Benten, true);
    const auto& transits = world.positions->TransitCalls.All();
    // A search is used because other characters are placed as well, and their order does not
    // matter here.
    EXPECT_NE(std::find(transits.begin(), transits.end(), benten), transits.end());
    EXPECT_EQ(world.Character(C::Benten)->Position(), Coordinate(2, 3));
    EXPECT_EQ(world.Character(C::Benten)->Direction(), Direction::Left);
    // The command had moved this entry to the Deck, so the live record must have been replaced by
    // the saved one.
    EXPECT_EQ(world.saveData->EventSaveData.CharacterScenes.at(C::Benten), SceneName::Cafeteria);
    // Ebisu is off the stage until the event's end again.
    EXPECT_EQ(world.Character(C::Ebisu)->OverrideStatus(), E::EndOfEvent);
    EXPECT_EQ(world.saveData->CharactersOverride.at(C::Ebisu),
              OverrideSceneInfo(SceneName::Scenario, E::EndOfEvent));
    // Hotei fishes again at once, the bloom and the camera are back.
    const auto& lasting = world.animations->ChangeAnimationAsyncCalls.All();
    // The duration is 0.0 where the script used 1.0: a restored animation starts in its final
    // state instead of blending in again.
    EXPECT_NE(std::find(lasting.begin(), lasting.end(),
                        std::make_tuple(C::Hotei, A::Fishing, 0.0f, true)),
              lasting.end());
    EXPECT_EQ(world.saveData->EventSaveData.Animations.at(C::Hotei), A::Fishing);
    // The camera is set straight to the saved position, with no glide towards a target as in the
    // script.
    EXPECT_EQ(world.camera->SetCameraPositionCalls.Last(), (engine::Vector2{5, 6}));
    // The first element of the recorded call is the list of effects.
    EXPECT_EQ(std::get<0>(world.effects->ActivateAsyncCalls.Last()),
              std::vector<ImageEffect>{ImageEffect::Bloom});
    // The player stands where the save had them, and the record says so.
    EXPECT_EQ(world.positions->TeleportPlayerCalls.Last(), Coordinate(-1, 2));
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{-1, 2}));
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Last(), Fade::Out) << "the screen is revealed";
}

}  // namespace
}  // namespace vt
