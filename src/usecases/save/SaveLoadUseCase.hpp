#pragma once
// The six save slots: fills the save and load screens at start, writes a slot
// when the save controller asks for one, and loads a slot the player picks.
//
// Slot 0 is written when an event starts, slot 1 every 10 seconds while the
// save and load screens are closed, slot 2 on a door change in free play and
// slots 3 to 5 by the player; the controller asks only during a playthrough,
// and nothing is saved while an event replayed from the event list runs. A
// save writes the scenario parameters, the record and the event snapshot on
// the device first, then to the cloud while play goes on.
//
// A load never replaces the shared entities: it builds fresh ones from the
// slot and has each shared one copy its fresh instance, so every subscription
// on them survives. A slot saved in free play resumes in its room; a slot
// saved inside an event rebuilds the event's stage and resumes its scenario,
// and a later load cancels that event.
//
// Saves and loads are not serialised: each flow runs its own steps in order on
// its own copies of the records. A flow that fails part-way puts back what the
// player would otherwise be stuck with (the saving dialog, the black screen,
// the pause, the running event) and logs the failure.
//
// Every flow is started from a stream handler and runs to its end even when
// the use case is disposed meanwhile; it keeps the use case alive.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/SaveData.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

namespace di {
class SignalBus;
}
namespace tasks {
class FrameScheduler;
}
class CharacterPositionEntity;
class EventEntity;
class HpEntity;
class PlayerInformationEntity;
class PlayerPositionEntity;
class RelationshipEntity;
class SaveDataEntity;
class SceneEntity;
class StoryEntity;
class TimeEntity;
class TransitEntity;
class WeatherEntity;
class ICommandTarget;
class ILoadController;
class ISaveController;
class IScenarioDataController;
class IScenarioParamRepository;
class ICharacterInfoRepository;
class IEventContentRepository;
class ILoadRepository;
class ISaveRepository;
class IUserDataRepository;
class IEventPresenter;
class ILoadPresenter;
class ISavePresenter;
class ISaveSlotPresenter;
class IScenarioEffectPresenter;
class ISceneTransitionPresenter;
class ILocalClock;
struct LoadedSlot;
struct LoadProgress;

class SaveLoadUseCase final : public di::IInitializable,
                              public di::IDisposable,
                              public std::enable_shared_from_this<SaveLoadUseCase> {
public:
    // The clock gives each save its date and time; the scheduler runs the
    // per-frame waits and must outlive the use case.
    SaveLoadUseCase(
        std::shared_ptr<di::SignalBus> signalBus,
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
        std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
        std::shared_ptr<PlayerInformationEntity> playerInformationEntity,
        std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
        std::shared_ptr<RelationshipEntity> relationshipEntity,
        std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
        std::shared_ptr<StoryEntity> storyEntity, std::shared_ptr<TimeEntity> timeEntity,
        std::shared_ptr<TransitEntity> transitEntity, std::shared_ptr<WeatherEntity> weatherEntity,
        std::shared_ptr<ICommandTarget> commandTarget,
        std::shared_ptr<ILoadController> loadController,
        std::shared_ptr<ISaveController> saveController,
        std::shared_ptr<IScenarioDataController> scenarioDataController,
        std::shared_ptr<IScenarioParamRepository> scenarioParamRepository,
        std::shared_ptr<ICharacterInfoRepository> characterInfoRepository,
        std::shared_ptr<IEventContentRepository> eventContentRepository,
        std::shared_ptr<ILoadRepository> loadRepository,
        std::shared_ptr<ISaveRepository> saveRepository,
        std::shared_ptr<IUserDataRepository> userDataRepository,
        std::shared_ptr<IEventPresenter> eventPresenter,
        std::shared_ptr<ILoadPresenter> loadPresenter,
        std::shared_ptr<ISavePresenter> savePresenter,
        std::shared_ptr<ISaveSlotPresenter> saveSlotPresenter,
        std::shared_ptr<IScenarioEffectPresenter> scenarioEffectPresenter,
        std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
        InitialPositionData initialPositionData, std::shared_ptr<ILocalClock> localClock,
        tasks::FrameScheduler& scheduler);
    SaveLoadUseCase(const SaveLoadUseCase&) = delete;
    SaveLoadUseCase& operator=(const SaveLoadUseCase&) = delete;

    // Starts the slot fetch and the subscriptions without waiting for them.
    // The use case must be owned by a shared_ptr.
    void Initialize() override;
    // Ends the subscriptions; flows already running finish their steps.
    void Dispose() override;

    // Writes the slot: screenshot, scenario parameters, record and event
    // snapshot on the device, then parameters and records in the cloud.
    // `baseScene` is the base scene when the request arrived. False when the
    // save was left out because it fell between events.
    tasks::Task<bool> SaveAsync(std::int32_t slot, SceneName baseScene);
    // Whether a save in `baseScene` now falls between events (logged).
    bool BetweenEvents(std::int32_t slot, SceneName baseScene) const;
    // The event snapshot of an in-event save: a copy of the live one, shown in
    // the slot view and kept for loading, with the scenario engine's own save.
    EventSaveData CreateSaveEventData(std::int32_t slot);
    // The caption of a slot's event: "name[title]", without the name for the
    // shared story.
    std::string CreateEventInfo(EventKey eventKey) const;
    // The record a save writes: the live mirror now, 00:00 stored as 00:01.
    SaveData CreateSaveData(SceneName baseScene) const;

    // Loads the slot, in free play or inside its event.
    tasks::Task<> LoadAsync(std::int32_t slot);

private:
    static tasks::Task<> StartAsync(std::shared_ptr<SaveLoadUseCase> self);
    static tasks::Task<> ShowSlotsAsync(std::shared_ptr<SaveLoadUseCase> self, SlotTable data);
    static tasks::Task<> RunSaveAsync(std::shared_ptr<SaveLoadUseCase> self, std::int32_t slot,
                                      SceneName baseScene);
    static tasks::Task<> RunLoadAsync(std::shared_ptr<SaveLoadUseCase> self, std::int32_t slot);

    // The world state both load paths share.
    void SetLoadedData(const LoadedSlot& slot);
    tasks::Task<> LoadDailyAsync(const LoadedSlot& slot, LoadProgress& progress);
    tasks::Task<> LoadEventAsync(const LoadedSlot& slot, LoadProgress& progress);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::map<CharacterEnum, std::shared_ptr<CharacterPositionEntity>> _characterPositionEntities;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<PlayerInformationEntity> _playerInformationEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<RelationshipEntity> _relationshipEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<StoryEntity> _storyEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<ICommandTarget> _commandTarget;
    std::shared_ptr<ILoadController> _loadController;
    std::shared_ptr<ISaveController> _saveController;
    std::shared_ptr<IScenarioDataController> _scenarioDataController;
    std::shared_ptr<IScenarioParamRepository> _scenarioParamRepository;
    std::shared_ptr<ICharacterInfoRepository> _characterInfoRepository;
    std::shared_ptr<IEventContentRepository> _eventContentRepository;
    std::shared_ptr<ILoadRepository> _loadRepository;
    std::shared_ptr<ISaveRepository> _saveRepository;
    std::shared_ptr<IUserDataRepository> _userDataRepository;
    std::shared_ptr<IEventPresenter> _eventPresenter;
    std::shared_ptr<ILoadPresenter> _loadPresenter;
    std::shared_ptr<ISavePresenter> _savePresenter;
    std::shared_ptr<ISaveSlotPresenter> _saveSlotPresenter;
    std::shared_ptr<IScenarioEffectPresenter> _scenarioEffectPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    InitialPositionData _initialPositionData;
    std::shared_ptr<ILocalClock> _localClock;
    tasks::FrameScheduler& _scheduler;
    // Whether the start-up fetch has handed over a slot table.
    bool _slotsArrived = false;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
