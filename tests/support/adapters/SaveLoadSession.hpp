/*
 * Builds the save and load use case with everything it needs, lets it fetch the slots, and takes
 * it down again in order. Controllers carry the input from the screens into the use case; its
 * output lands in `views` and `cards`, where a test reads it. State in the entities lasts as long
 * as one session, while the data directory and the cloud account come from outside and carry over
 * to the next. Time passes only when frames are stepped, so a test acts and then calls `Frames` or
 * `UntilSaved`.
 */
#pragma once
// The save and load rules of one run of the game over the save screens
// (SaveScreens.hpp) and the device folder: fresh world-state entities, the
// real save and load rules, controllers and presenters, the data layer's
// device stores and repositories writing into the screens' data directory, a
// fake cloud account, and the scenario engine's parameter table through the
// real parameter bridge. The rest of the ports are recording fakes that
// finish at once. Building a second one over the same folder is a restart of
// the game: the slots are fetched from the device again.
//
// Everything runs on the screens' engine frames.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../data/repositories/FakeCloudStores.hpp"
#include "../../domain/SceneFakes.hpp"
#include "adapters/commands/ScenarioDataController.hpp"
#include "adapters/commands/ScenarioDataDevice.hpp"
#include "adapters/controllers/LoadController.hpp"
#include "adapters/controllers/SaveController.hpp"
#include "adapters/presenters/save/LoadPresenter.hpp"
#include "adapters/presenters/save/SavePresenter.hpp"
#include "adapters/presenters/save/SaveSlotPresenter.hpp"
#include "data/datastores/LocalScenarioDataStore.hpp"
#include "data/datastores/LocalUserDataStore.hpp"
#include "data/repositories/LoadRepository.hpp"
#include "data/repositories/SaveRepository.hpp"
#include "data/repositories/ScenarioParamRepository.hpp"
#include "data/repositories/UserDataRepository.hpp"
#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerInformationEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "support/adapters/FakeSaveViews.hpp"
#include "support/adapters/SaveScreens.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "usecases/save/SaveLoadUseCase.hpp"

namespace vt::testing {

// Holds `screens` by reference and still steps its frames in the destructor, so the screens must
// outlive the session.
class SaveLoadSession {
public:
    // The members' own initializers have run before this body, so entities, controllers and fakes
    // exist; the body fills what needs several steps or the account.
    SaveLoadSession(SaveScreens& screens, scenario::ScenarioEngine& scenario,
            fakes::FakeCloudAccount& account, LocalDateTime now)
        : screens(screens) {
        clock->Time = now;
        bus->DeclareSignal<PauseSignal>();
        bus->DeclareSignal<ResumeSignal>();
        // Walks the integer values from the first character to the last, both included, and makes
        // one position entity for each.
        for (std::int32_t c = ToInt(CharacterEnum::Daikoku); c <= ToInt(CharacterEnum::Jurojin); ++c) {
            characters.push_back(CharacterPositionEntity::Create(static_cast<CharacterEnum>(c), Scheduler()));
        }
        // Two cards in a row per slot, 12 in all: slot 0 has indexes 0 and 1, slot 5 has 10 and
        // 11. `CardsOf` relies on this order.
        for (std::int32_t slot = 0; slot < 6; ++slot) {
            for (int screen = 0; screen < 2; ++screen) {
                cards.push_back(std::make_shared<fakes::FakeSlotView>(slot));
            }
        }
        // Set by hand, so both tables count as loaded without a `SetData` call.
        characterInfo->Ready = true;
        eventContent->Ready = true;
        // Standing answers for the three presenter tasks. Without them a flow awaiting one would
        // stay suspended until a test completed the call.
        transition->TransitionAsyncCalls.CompleteAtOnce();
        effects->ActivateAsyncCalls.CompleteAtOnce();
        eventPresenter->SetUpForLoadAsyncCalls.CompleteAtOnce();

        // The user data and save repositories below are given this same local store and the same
        // cloud store, so both work on one set of slots.
        auto localUsers = std::make_shared<LocalUserDataStore>(*screens.data, Scheduler());
        localUsers->Initialize();
        auto cloudUsers = std::make_shared<fakes::FakeCloudUserDataStore>(account);
        scenarioParams = std::make_shared<ScenarioParamRepository>(
            std::make_shared<fakes::FakeCloudScenarioDataStore>(account),
            std::make_shared<LocalScenarioDataStore>(), *screens.data);
        scenarioParams->Initialize();
        userData = std::make_shared<UserDataRepository>(
            std::make_shared<fakes::FakeCloudLoginDataStore>(account), cloudUsers, localUsers);
        saveRepository = std::make_shared<SaveRepository>(cloudUsers, localUsers);

        // Copies the pointers, not the cards: the presenter draws on the very objects that
        // `CardsOf` returns.
        std::vector<std::shared_ptr<ISlotView>> slotViews(cards.begin(), cards.end());
        // The same `views` object fills each view port of the load and save presenters, so both
        // write into one call log.
        useCase = std::make_shared<SaveLoadUseCase>(
            bus, characters, eventEntity, hpEntity, playerInformation, playerPosition,
            relationship, saveDataEntity, sceneEntity, storyEntity, timeEntity, transitEntity,
            weatherEntity, commandTarget, loadController, saveController,
            std::make_shared<ScenarioDataController>(std::make_shared<ScenarioDataDevice>(scenario)),
            scenarioParams, characterInfo, eventContent, loadRepository, saveRepository, userData,
            eventPresenter, std::make_shared<LoadPresenter>(views, views),
            std::make_shared<SavePresenter>(views, views, views),
            std::make_shared<SaveSlotPresenter>(slotViews), effects, transition,
            InitialPositionData{}, clock, Scheduler());
        useCase->Initialize();
        Frames(5);  // the slot fetch
    }
    // The use case goes first, while the controllers it listens to are still there. The frames
    // then run before any member is destroyed, so work still queued on the scheduler meets living
    // objects.
    ~SaveLoadSession() {
        useCase->Dispose();
        saveController->Dispose();
        loadController->Dispose();
        Frames(10);
    }

    tasks::ManualFrameScheduler& Scheduler() { return screens.harness.Scheduler(); }
    void Frames(int count) { screens.harness.Step(count); }
    // Frames until the save dialog has come and gone once more.
    // False when it did not within 60 frames.
    bool UntilSaved() {
        // Counted on entry, so a dialog hidden before this call does not count: call it before
        // stepping the frames of the save. If the hide comes in frame 7, the loop stops after 7
        // frames and the method returns true after 9.
        const auto hides = Hides();
        for (int frame = 0; frame < 60 && Hides() == hides; ++frame) {
            Frames(1);
        }
        // Tells the two ways out of the loop apart; a hide in the 60th frame still counts as
        // saved.
        if (Hides() == hides) {
            return false;
        }
        Frames(2);  // the cloud copy
        return true;
    }
    // Counts the exact entry "Hide" over the session's whole log, so a caller compares two counts
    // instead of testing for zero.
    long Hides() const { return std::count(views->Calls.begin(), views->Calls.end(), "Hide"); }
    // The save and load screens' cards of a slot.
    std::vector<std::shared_ptr<fakes::FakeSlotView>> CardsOf(std::int32_t slot) const {
        // Slot 3 gives cards 6 and 7. The index is not checked, so `slot` must lie in 0 to 5.
        return {cards[slot * 2], cards[slot * 2 + 1]};
    }

    // Must stay the first member: initializers below reach it directly or through `Scheduler()`,
    // and members are initialized in the order of declaration.
    SaveScreens& screens;
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    // Declared ahead of the scene and transit entities, whose initializers take it. The save
    // controller is given the scenes of `screens` instead.
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>(
        screens.harness.Scheduler(), std::vector<std::string>{"Common", "Scenario", "Deck", "Daily"});
    // Empty until the constructor body fills it.
    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<EventEntity> eventEntity = std::make_shared<EventEntity>();
    std::shared_ptr<HpEntity> hpEntity = std::make_shared<HpEntity>();
    std::shared_ptr<PlayerInformationEntity> playerInformation =
        std::make_shared<PlayerInformationEntity>(PlayersName("_______"));
    std::shared_ptr<PlayerPositionEntity> playerPosition = std::make_shared<PlayerPositionEntity>(
        Coordinate(0, 0), GameField(SceneName::PlayersRoom), Direction::Front, InitialPositionData{});
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SaveDataEntity> saveDataEntity = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> sceneEntity = std::make_shared<SceneEntity>(scenes);
    std::shared_ptr<StoryEntity> storyEntity = std::make_shared<StoryEntity>();
    // Calling a member function this early works because `Scheduler()` touches nothing but
    // `screens`, which is already bound.
    std::shared_ptr<TimeEntity> timeEntity = std::make_shared<TimeEntity>(Scheduler());
    std::shared_ptr<TransitEntity> transitEntity = TransitEntity::Create(scenes, scenes, Scheduler());
    std::shared_ptr<WeatherEntity> weatherEntity = std::make_shared<WeatherEntity>();
    std::shared_ptr<fakes::FakeCommandTarget> commandTarget = std::make_shared<fakes::FakeCommandTarget>();

    std::shared_ptr<SaveController> saveController = std::make_shared<SaveController>(
        screens.AutoSave(), screens.SaveConfirm(), screens.Slots(), screens.Capture(), screens.scenes);
    std::shared_ptr<LoadController> loadController =
        std::make_shared<LoadController>(screens.Slots(), screens.LoadConfirm());
    std::shared_ptr<fakes::FakeSaveScreenViews> views = std::make_shared<fakes::FakeSaveScreenViews>();
    std::vector<std::shared_ptr<fakes::FakeSlotView>> cards;

    std::shared_ptr<ScenarioParamRepository> scenarioParams;
    std::shared_ptr<UserDataRepository> userData;
    std::shared_ptr<SaveRepository> saveRepository;
    // Takes no store, unlike the save repository, so it can be built right here.
    std::shared_ptr<LoadRepository> loadRepository = std::make_shared<LoadRepository>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> characterInfo =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> eventContent =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeEventPresenter> eventPresenter = std::make_shared<fakes::FakeEventPresenter>();
    std::shared_ptr<fakes::FakeScenarioEffectPresenter> effects =
        std::make_shared<fakes::FakeScenarioEffectPresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> transition =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();
    std::shared_ptr<fakes::FakeLocalClock> clock = std::make_shared<fakes::FakeLocalClock>();
    // Declared last and so released first, after the destructor has disposed it.
    std::shared_ptr<SaveLoadUseCase> useCase;
};

}  // namespace vt::testing
