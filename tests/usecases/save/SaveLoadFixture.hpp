/*
 * Wires one SaveLoadUseCase to in-memory entities and fakes, and keeps each collaborator as a
 * member so that a test can set state, fire a trigger and read the recorded calls. SetUp creates
 * and initialises the use case, then answers its slot fetch. From there a test drives a save or
 * load through the fake controllers and settles the pending port calls, step by step or through
 * the two helpers that finish them at once. Frames pass only when the manual scheduler is stepped.
 * TearDown disposes the use case first and then winds down whatever is still waiting.
 */
#pragma once
// The save and load rules over the real world-state entities and recording
// fakes of every port they reach: a playthrough in progress (four scenes
// loaded, the player in their room in free play) with the slot fetch done.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../domain/SceneFakes.hpp"
#include "../PendingCalls.hpp"
#include "di/SignalBus.hpp"
#include "rx/Subscription.hpp"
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
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakeLoadController.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "support/controllers/FakeScenarioDataController.hpp"
#include "support/presenters/FakeEventPresenter.hpp"
#include "support/presenters/FakeLoadPresenter.hpp"
#include "support/presenters/FakeSavePresenter.hpp"
#include "support/presenters/FakeSaveSlotPresenter.hpp"
#include "support/presenters/FakeScenarioEffectPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/repositories/FakeCharacterInfoRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakeLoadRepository.hpp"
#include "support/repositories/FakeSaveRepository.hpp"
#include "support/repositories/FakeScenarioParamRepository.hpp"
#include "support/repositories/FakeUserDataRepository.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/save/SaveLoadUseCase.hpp"

namespace vt::testing {

// GoogleTest builds a new instance for each TEST_F, so entities, recorded calls and counters start
// afresh. Members are initialised in declaration order, and several initialisers read earlier
// members, so moving a declaration can hand over an object that is not built yet.
class SaveLoadFixture : public ::testing::Test {
protected:
    SaveLoadFixture() {
        // Both signal types are declared before the subscriptions below and before the use case
        // receives this same bus.
        _bus->DeclareSignal<PauseSignal>();
        _bus->DeclareSignal<ResumeSignal>();
        // The handlers capture this and write to the counters, so the subscriptions are tied to
        // the lifetime of the fixture.
        _pauses = _bus->Subscribe<PauseSignal>([this](const PauseSignal&) { ++_pauseCount; });
        _resumes = _bus->Subscribe<ResumeSignal>([this](const ResumeSignal&) { ++_resumeCount; });
        // Walks the enum by its integer values with both ends included. This relies on the values
        // from Daikoku to Jurojin having no gaps, since the cast would accept a number without an
        // enumerator.
        for (std::int32_t character = ToInt(CharacterEnum::Daikoku);
             character <= ToInt(CharacterEnum::Jurojin); ++character) {
            _characters.push_back(CharacterPositionEntity::Create(
                static_cast<CharacterEnum>(character), _scheduler));
        }
        _loadedScenes->SceneCount = fakes::FakeLoadedScenes::Playing;
        // Slot captions wait for the name and event tables, so both count as loaded from the
        // start. A test of that wait switches one of them back off.
        _characterInfo->Ready = true;
        // Benten is the only character with a name here, which is why the expected captions begin
        // with it.
        _characterInfo->Names = {{CharacterEnum::Benten, "Benten"}};
        _eventContent->Ready = true;
    }

    // A use case over this world, not yet initialised.
    std::shared_ptr<SaveLoadUseCase> MakeUseCase() {
        // The arguments are the fixture's own shared pointers, so a second use case works on the
        // same entities and fakes as the first. Dispose of the first one before starting another,
        // or both will answer the same triggers.
        return std::make_shared<SaveLoadUseCase>(
            _bus, _characters, _eventEntity, _hpEntity, _playerInformation, _playerPosition,
            _relationship, _saveDataEntity, _sceneEntity, _storyEntity, _timeEntity, _transitEntity,
            _weatherEntity, _commandTarget, _loadController, _saveController, _scenarioData,
            _scenarioParams, _characterInfo, _eventContent, _loadRepository, _saveRepository,
            _userData, _eventPresenter, _loadPresenter, _savePresenter, _saveSlots, _effects,
            _transition, InitialPositionData{}, _clock, _scheduler);
    }

    void SetUp() override {
        _useCase = MakeUseCase();
        _useCase->Initialize();
        // Initialize starts the fetch that this line answers, so the two cannot change places.
        _userData->FetchDataAsyncCalls.Complete();
        // The fetch ends without a slot table having come through DataSubject, so readiness is set
        // by hand. Setting it back to false makes a save wait halfway.
        _loadRepository->Ready = true;
    }

    void TearDown() override {
        // A test may already have disposed this use case itself, so Dispose has to accept a second
        // call.
        _useCase->Dispose();
        // Tests may end with port calls unanswered, such as the cloud copies of overlapping saves.
        // A newly awaited port call that a test can leave open belongs in this list too.
        CancelWaiting(
            _saveController->TakeScreenShotAsyncCalls, _scenarioParams->LocalSaveAsyncCalls,
            _scenarioParams->CloudSaveAsyncCalls, _scenarioParams->LoadAsyncCalls,
            _saveRepository->LocalSaveDataAsyncCalls, _saveRepository->CloudSaveDataAsyncCalls,
            _eventPresenter->SetUpForLoadAsyncCalls, _eventPresenter->ScenarioWaitingAsyncCalls,
            _effects->ActivateAsyncCalls, _transition->TransitionAsyncCalls);
        // Scene loads still under way end with their frames.
        for (int frame = 0; frame < 10; ++frame) {
            _scheduler.StepFrame();
        }
    }

    // Every port call of a save finishes at once.
    void SaveCallsFinishAtOnce() {
        // Call this before the save is triggered. With the slots ready, SaveToSlot then runs
        // through to the cloud copy before it returns, so a test can read the written record on
        // the next line.
        _saveController->TakeScreenShotAsyncCalls.CompleteAtOnce();
        _scenarioParams->LocalSaveAsyncCalls.CompleteAtOnce();
        _scenarioParams->CloudSaveAsyncCalls.CompleteAtOnce();
        _saveRepository->LocalSaveDataAsyncCalls.CompleteAtOnce();
        _saveRepository->CloudSaveDataAsyncCalls.CompleteAtOnce();
    }

    // Every port call of a load finishes at once, except the scenario's play
    // after an in-event load, which the test ends.
    void LoadCallsFinishAtOnce() {
        // This call yields a value, unlike the others here, so the bytes that the load receives
        // are given with it.
        _scenarioParams->LoadAsyncCalls.CompleteAtOnce(ScenarioParamBytes{7, 7});
        _transition->TransitionAsyncCalls.CompleteAtOnce();
        _eventPresenter->SetUpForLoadAsyncCalls.CompleteAtOnce();
        _effects->ActivateAsyncCalls.CompleteAtOnce();
    }

    // Runs frames until the scene transit of an in-event load has finished.
    void RunFrames(int frames = 10) {
        // A count of zero or less steps nothing. Work that waits on a flag notices the change only
        // in a later step, so step after setting the flag.
        for (int frame = 0; frame < frames; ++frame) {
            _scheduler.StepFrame();
        }
    }

    // Comes first because the scenes, the time and transit entities and the save controller take
    // it in their initialisers. Being destroyed in reverse order, they are gone before it is.
    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<di::SignalBus> _bus = std::make_shared<di::SignalBus>();
    rx::Subscription _pauses;
    rx::Subscription _resumes;
    int _pauseCount = 0;
    int _resumeCount = 0;

    // The scene entity and the transit entity share this object, so a scene loaded through one is
    // seen by the other. "PlayersRoom" matches the field in which _playerPosition starts; change
    // the two together.
    std::shared_ptr<FakeScenes> _scenes = std::make_shared<FakeScenes>(
        _scheduler, std::vector<std::string>{"Common", "Scenario", "PlayersRoom", "Daily"});
    std::vector<std::shared_ptr<CharacterPositionEntity>> _characters;
    std::shared_ptr<EventEntity> _eventEntity = std::make_shared<EventEntity>();
    std::shared_ptr<HpEntity> _hpEntity = std::make_shared<HpEntity>();
    std::shared_ptr<PlayerInformationEntity> _playerInformation =
        std::make_shared<PlayerInformationEntity>(PlayersName("_______"));
    std::shared_ptr<PlayerPositionEntity> _playerPosition =
        std::make_shared<PlayerPositionEntity>(Coordinate(0, 0), GameField(SceneName::PlayersRoom),
                                               Direction::Front, InitialPositionData{});
    std::shared_ptr<RelationshipEntity> _relationship = std::make_shared<RelationshipEntity>();
    // Holds the live state from which a save builds its record. Tests write its fields directly
    // instead of playing up to them.
    std::shared_ptr<SaveDataEntity> _saveDataEntity = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> _sceneEntity = std::make_shared<SceneEntity>(_scenes);
    std::shared_ptr<StoryEntity> _storyEntity = std::make_shared<StoryEntity>();
    std::shared_ptr<TimeEntity> _timeEntity = std::make_shared<TimeEntity>(_scheduler);
    std::shared_ptr<TransitEntity> _transitEntity =
        TransitEntity::Create(_scenes, _scenes, _scheduler);
    std::shared_ptr<WeatherEntity> _weatherEntity = std::make_shared<WeatherEntity>();

    std::shared_ptr<fakes::FakeCommandTarget> _commandTarget =
        std::make_shared<fakes::FakeCommandTarget>();
    // Must stay above _saveController, whose initialiser takes it.
    std::shared_ptr<fakes::FakeLoadedScenes> _loadedScenes =
        std::make_shared<fakes::FakeLoadedScenes>();
    std::shared_ptr<fakes::FakeLoadController> _loadController =
        std::make_shared<fakes::FakeLoadController>();
    std::shared_ptr<fakes::FakeSaveController> _saveController =
        std::make_shared<fakes::FakeSaveController>(_loadedScenes, _scheduler);
    std::shared_ptr<fakes::FakeScenarioDataController> _scenarioData =
        std::make_shared<fakes::FakeScenarioDataController>();
    std::shared_ptr<fakes::FakeScenarioParamRepository> _scenarioParams =
        std::make_shared<fakes::FakeScenarioParamRepository>();
    std::shared_ptr<fakes::FakeCharacterInfoRepository> _characterInfo =
        std::make_shared<fakes::FakeCharacterInfoRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> _eventContent =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakeLoadRepository> _loadRepository =
        std::make_shared<fakes::FakeLoadRepository>();
    std::shared_ptr<fakes::FakeSaveRepository> _saveRepository =
        std::make_shared<fakes::FakeSaveRepository>();
    std::shared_ptr<fakes::FakeUserDataRepository> _userData =
        std::make_shared<fakes::FakeUserDataRepository>();
    std::shared_ptr<fakes::FakeEventPresenter> _eventPresenter =
        std::make_shared<fakes::FakeEventPresenter>();
    std::shared_ptr<fakes::FakeLoadPresenter> _loadPresenter =
        std::make_shared<fakes::FakeLoadPresenter>();
    std::shared_ptr<fakes::FakeSavePresenter> _savePresenter =
        std::make_shared<fakes::FakeSavePresenter>();
    std::shared_ptr<fakes::FakeSaveSlotPresenter> _saveSlots =
        std::make_shared<fakes::FakeSaveSlotPresenter>();
    std::shared_ptr<fakes::FakeScenarioEffectPresenter> _effects =
        std::make_shared<fakes::FakeScenarioEffectPresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> _transition =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();
    // Stands still at the time a test gives it, which makes the date text of a record predictable.
    std::shared_ptr<fakes::FakeLocalClock> _clock = std::make_shared<fakes::FakeLocalClock>();
    // Null until SetUp runs. As the last member it is released first, while the fixture still
    // holds its ports.
    std::shared_ptr<SaveLoadUseCase> _useCase;
};

}  // namespace vt::testing
