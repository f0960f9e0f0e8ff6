#include "usecases/save/SaveLoadUseCase.hpp"

#include <exception>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/EventKeyExtend.hpp"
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
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/WithCancellation.hpp"
#include "usecases/ports/commands/ICommandTarget.hpp"
#include "usecases/ports/controllers/ILoadController.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"
#include "usecases/ports/controllers/IScenarioDataController.hpp"
#include "usecases/ports/presenters/IEventPresenter.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"
#include "usecases/ports/presenters/ISaveSlotPresenter.hpp"
#include "usecases/ports/presenters/IScenarioEffectPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/ILoadRepository.hpp"
#include "usecases/ports/repositories/ISaveRepository.hpp"
#include "usecases/ports/repositories/IScenarioParamRepository.hpp"
#include "usecases/ports/repositories/IUserDataRepository.hpp"
#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/save/LoadFailureGuard.hpp"
#include "usecases/save/LoadedSlot.hpp"
#include "usecases/save/SavingDialog.hpp"

namespace vt {

namespace {

constexpr std::int32_t SlotCount = 6;
// The automatic save made every 10 seconds; it must not cover the screen.
constexpr std::int32_t PeriodicSlot = 1;

// A weather the slot lacks (an old or damaged save) falls back to sunny rather
// than failing the load.
Weather WeatherOf(const std::map<std::int32_t, Weather::Type>& weathers, std::int32_t key,
                  std::int32_t slot) {
    const auto found = weathers.find(key);
    if (found == weathers.end()) {
        log::Warning("Save slot {} has no weather for month {}; it is sunny", slot, key);
        return Weather(Weather::Type::Sunny);
    }
    return Weather(found->second);
}

}  // namespace

SaveLoadUseCase::SaveLoadUseCase(
    std::shared_ptr<di::SignalBus> signalBus,
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
    std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
    std::shared_ptr<PlayerInformationEntity> playerInformationEntity,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<RelationshipEntity> relationshipEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
    std::shared_ptr<StoryEntity> storyEntity, std::shared_ptr<TimeEntity> timeEntity,
    std::shared_ptr<TransitEntity> transitEntity, std::shared_ptr<WeatherEntity> weatherEntity,
    std::shared_ptr<ICommandTarget> commandTarget, std::shared_ptr<ILoadController> loadController,
    std::shared_ptr<ISaveController> saveController,
    std::shared_ptr<IScenarioDataController> scenarioDataController,
    std::shared_ptr<IScenarioParamRepository> scenarioParamRepository,
    std::shared_ptr<ICharacterInfoRepository> characterInfoRepository,
    std::shared_ptr<IEventContentRepository> eventContentRepository,
    std::shared_ptr<ILoadRepository> loadRepository,
    std::shared_ptr<ISaveRepository> saveRepository,
    std::shared_ptr<IUserDataRepository> userDataRepository,
    std::shared_ptr<IEventPresenter> eventPresenter, std::shared_ptr<ILoadPresenter> loadPresenter,
    std::shared_ptr<ISavePresenter> savePresenter,
    std::shared_ptr<ISaveSlotPresenter> saveSlotPresenter,
    std::shared_ptr<IScenarioEffectPresenter> scenarioEffectPresenter,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    InitialPositionData initialPositionData, std::shared_ptr<ILocalClock> localClock,
    tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _eventEntity(std::move(eventEntity)),
      _hpEntity(std::move(hpEntity)),
      _playerInformationEntity(std::move(playerInformationEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _storyEntity(std::move(storyEntity)),
      _timeEntity(std::move(timeEntity)),
      _transitEntity(std::move(transitEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _commandTarget(std::move(commandTarget)),
      _loadController(std::move(loadController)),
      _saveController(std::move(saveController)),
      _scenarioDataController(std::move(scenarioDataController)),
      _scenarioParamRepository(std::move(scenarioParamRepository)),
      _characterInfoRepository(std::move(characterInfoRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _loadRepository(std::move(loadRepository)),
      _saveRepository(std::move(saveRepository)),
      _userDataRepository(std::move(userDataRepository)),
      _eventPresenter(std::move(eventPresenter)),
      _loadPresenter(std::move(loadPresenter)),
      _savePresenter(std::move(savePresenter)),
      _saveSlotPresenter(std::move(saveSlotPresenter)),
      _scenarioEffectPresenter(std::move(scenarioEffectPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _initialPositionData(std::move(initialPositionData)),
      _localClock(std::move(localClock)),
      _scheduler(scheduler) {
    for (const auto& entity : characterPositionEntities) {
        _characterPositionEntities.emplace(entity->CharacterType(), entity);
    }
}

// --- start-up ------------------------------------------------------------------

void SaveLoadUseCase::Initialize() {
    StartAsync(shared_from_this()).Forget();
}

void SaveLoadUseCase::Dispose() {
    _disposable.Dispose();
}

tasks::Task<> SaveLoadUseCase::StartAsync(std::shared_ptr<SaveLoadUseCase> self) {
    const std::weak_ptr<SaveLoadUseCase> weak = self;
    self->_userDataRepository->DataObservable()
        .Subscribe([weak](const SlotTable& data) {
            if (const auto owner = weak.lock()) {
                owner->_slotsArrived = true;
                ShowSlotsAsync(owner, data).Forget();
            }
        })
        .AddTo(self->_disposable);

    bool fetchFailed = false;
    try {
        co_await self->_userDataRepository->FetchDataAsync();
    } catch (const std::exception& error) {
        log::Error("Fetching the save slots failed: {}", error.what());
        fetchFailed = true;
    }
    // Without a slot table the load repository would never be ready and every
    // save would wait for ever behind its dialog. Empty slots stand in: the
    // files on the device stay as they are, and what this session saves can be
    // saved and loaded.
    if (fetchFailed && !self->_slotsArrived) {
        log::Warning("The save slots could not be fetched; the slots start empty for this run");
        SlotTable fresh;
        for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
            fresh.emplace(slot, SlotRecords());
        }
        ShowSlotsAsync(self, std::move(fresh)).Forget();
    }

    self->_saveController->PopUpConfirmObservable()
        .Subscribe([presenter = self->_savePresenter](std::int32_t slot) {
            presenter->SetConfirmMessage(slot);
        })
        .AddTo(self->_disposable);
    // An event replayed from the event list is never saved.
    self->_saveController->SaveObservable()
        .Subscribe([weak](std::int32_t slot) {
            if (const auto owner = weak.lock()) {
                if (!owner->_eventEntity->FromEventList()) {
                    RunSaveAsync(owner, slot, owner->_sceneEntity->BaseScene()).Forget();
                }
            }
        })
        .AddTo(self->_disposable);
    self->_loadController->PopUpConfirmObservable()
        .Subscribe([presenter = self->_loadPresenter](std::int32_t slot) {
            presenter->PopUpConfirm(slot);
        })
        .AddTo(self->_disposable);
    self->_loadController->LoadObservable()
        .Subscribe([weak](std::int32_t slot) {
            if (const auto owner = weak.lock()) {
                RunLoadAsync(owner, slot).Forget();
            }
        })
        .AddTo(self->_disposable);
}

tasks::Task<> SaveLoadUseCase::ShowSlotsAsync(std::shared_ptr<SaveLoadUseCase> self,
                                              SlotTable data) {
    // The captions name characters and event titles, which come with the tables.
    // The waits' conditions hold plain pointers (the flow keeps their owners
    // alive): g++ 12 destroys a lambda temporary that owns something twice when
    // it lives across a suspension.
    co_await tasks::WaitUntil(
        self->_scheduler,
        [repository = self->_characterInfoRepository.get()] { return repository->IsReady(); });

    std::vector<std::string> captions;
    captions.reserve(SlotCount);
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        const auto found = data.find(slot);
        if (found == data.end()) {
            log::Warning("The fetched save slots lack slot {}; it shows as empty", slot);
        }
        captions.push_back(self->CreateEventInfo(
            found == data.end() ? EventKey::EMPTY : found->second.second.EventKey));
    }
    self->_saveSlotPresenter->SetData(data, captions);
    for (const auto& [slot, records] : data) {
        if (records.first.SceneName != SceneName::Common) {
            self->_loadController->SetEnableSlots(slot);
        }
    }
    self->_loadRepository->Construct(data);
}

std::string SaveLoadUseCase::CreateEventInfo(EventKey eventKey) const {
    EventKey key = eventKey;
    if (EventKeyExtend::IsSectionEvent(key)) {
        key = EventKeyExtend::GetOriginalFromSection(key);
    } else if (EventKeyExtend::IsPartEvent(key)) {
        key = EventKeyExtend::GetOriginalFromPart(key);
    }
    std::string name;
    std::string title;
    try {
        const CharacterEnum character = EventKeyExtend::GetCharacter(key);
        if (character != CharacterEnum::Player) {
            name = _characterInfoRepository->CharacterName(character);
        }
        title = _eventContentRepository->Title(key);
    } catch (const std::exception& error) {
        log::Warning("No caption for event {}: {}", EnumName(key), error.what());
    }
    return name + "[" + title + "]";
}

// --- saving ----------------------------------------------------------------------

tasks::Task<> SaveLoadUseCase::RunSaveAsync(std::shared_ptr<SaveLoadUseCase> self,
                                            std::int32_t slot, SceneName baseScene) {
    try {
        if (co_await self->SaveAsync(slot, baseScene)) {
            self->_loadController->SetEnableSlots(slot);
        }
    } catch (const std::exception& error) {
        log::Error("Saving slot {} failed: {}", slot, error.what());
    }
}

bool SaveLoadUseCase::BetweenEvents(std::int32_t slot, SceneName baseScene) const {
    // While an event starts (its base scene set, its stage not yet) or ends
    // (its stage cleared, the base scene not yet back), a save would pair an
    // in-event record with no event to resume, and loading it would play
    // nothing. Such a save is left out: the slot keeps its last save, and the
    // event start makes its own save once the event runs.
    if (baseScene != SceneName::Event || _saveDataEntity->EventSaveData.EventKey != EventKey::EMPTY) {
        return false;
    }
    log::Info("Slot {} is not saved while an event starts or ends; it keeps its last save", slot);
    return true;
}

tasks::Task<bool> SaveLoadUseCase::SaveAsync(std::int32_t slot, SceneName baseScene) {
    if (BetweenEvents(slot, baseScene)) {
        co_return false;
    }
    co_await _saveController->TakeScreenShotAsync(slot, baseScene);

    SavingDialog dialog(_savePresenter, slot == PeriodicSlot || baseScene == SceneName::Event);

    const ScenarioParamBytes bytes = _scenarioDataController->GetScenarioParam();
    co_await _scenarioParamRepository->LocalSaveAsync(slot, bytes);

    const SaveData saveData = CreateSaveData(baseScene);

    co_await tasks::WaitUntil(
        _scheduler, [repository = _loadRepository.get()] { return repository->IsReady(); });
    if (BetweenEvents(slot, baseScene)) {
        co_return false;
    }
    _saveSlotPresenter->SetDataSlot(saveData, slot);
    _loadRepository->SetDataSlot(slot, saveData);

    // The event stage is taken here, in the same moment as the scenario
    // engine's own save of the running scenario and the slot's caption: a stage
    // copied before the wait above could pair an older stage with a newer
    // scenario save. A save in free play writes the empty snapshot, replacing
    // an in-event one the slot held: loading it takes the free-play path.
    const EventSaveData eventSaveData =
        baseScene == SceneName::Event ? CreateSaveEventData(slot) : EventSaveData();
    co_await _saveRepository->LocalSaveDataAsync(slot, saveData, eventSaveData);

    // The device copy is complete; play goes on while the cloud copy is sent.
    dialog.Hide();

    try {
        co_await _scenarioParamRepository->CloudSaveAsync(slot, bytes);
        co_await _saveRepository->CloudSaveDataAsync(slot, saveData, eventSaveData);
    } catch (const std::exception& error) {
        log::Warning("The cloud copy of save slot {} failed; the device copy stands: {}", slot,
                     error.what());
    }
    co_return true;
}

SaveData SaveLoadUseCase::CreateSaveData(SceneName baseScene) const {
    const SaveDataEntity& live = *_saveDataEntity;
    // Midnight is stored a minute later: loading 00:00 would read as the turn
    // of the day and move the date on.
    const std::int32_t minute = live.Hour == 0 && live.Minute == 0 ? 1 : live.Minute;
    return SaveData(live.PlayersNameString, live.GameFieldEnum, live.Coordinate, live.Direction,
                    live.Month, live.Hour, minute, live.Hp, live.MaxHp, live.ExecutedEventMap,
                    live.EndingCharacterList, live.WeatherHistory, live.Interests,
                    live.CharactersOverride, live.LatestDish, live.LatestMealDate, baseScene,
                    SaveData::FormatDateTime(ToTm(_localClock->Now())));
}

EventSaveData SaveLoadUseCase::CreateSaveEventData(std::int32_t slot) {
    const EventSaveData& live = _saveDataEntity->EventSaveData;
    EventSaveData copy(live.EventKey, live.CharacterScenes, live.CharacterPositions,
                       live.CharacterDirections, live.Animations, live.ImageEffects,
                       live.EffectIntensities, live.EffectOptions, live.IsFaded,
                       live.CameraPosition, live.IncrementedDateCount);
    _saveSlotPresenter->SetEventDataSlot(copy, CreateEventInfo(copy.EventKey), slot);
    _loadRepository->SetEventDataSlot(slot, copy);
    // The scenario engine keeps its own save of the running scenario for this
    // slot; the load resumes it when it was made with this save.
    _eventPresenter->Save(slot);
    return copy;
}

// --- loading ---------------------------------------------------------------------

tasks::Task<> SaveLoadUseCase::RunLoadAsync(std::shared_ptr<SaveLoadUseCase> self,
                                            std::int32_t slot) {
    try {
        co_await self->LoadAsync(slot);
    } catch (const tasks::OperationCanceledException& cancelled) {
        // A load cut off because the game or its scene is going is no failure.
        log::Info("Loading slot {} was cancelled: {}", slot, cancelled.what());
    } catch (const std::exception& error) {
        log::Error("Loading slot {} failed: {}", slot, error.what());
    }
}

tasks::Task<> SaveLoadUseCase::LoadAsync(std::int32_t slot) {
    co_await tasks::WaitUntil(
        _scheduler, [repository = _loadRepository.get()] { return repository->IsReady(); });

    std::vector<CharacterEnum> characters;
    for (const auto& [character, entity] : _characterPositionEntities) {
        characters.push_back(character);
    }
    const LoadedSlot loaded = LoadedSlot::Read(*_loadRepository, slot, characters);

    {
        const SaveDataEntity fresh(loaded.Record, loaded.EventRecord);
        _saveDataEntity->Reload(&fresh);
    }

    // Stops waiting for the scenario of a running event: the event runner's,
    // or that of an earlier in-event load, whose clean-up runs inside this call.
    _eventEntity->CancellationDisposable().Cancel();

    LoadProgress progress;
    LoadFailureGuard guard(slot, progress, _eventEntity, _hpEntity, _sceneTransitionPresenter,
                           _signalBus);
    if (loaded.IsInEvent()) {
        co_await LoadEventAsync(loaded, progress);
    } else {
        co_await LoadDailyAsync(loaded, progress);
    }
    guard.Dismiss();
}

void SaveLoadUseCase::SetLoadedData(const LoadedSlot& slot) {
    {
        const PlayerInformationEntity fresh(slot.PlayersName);
        _playerInformationEntity->Reload(&fresh);
    }
    {
        const HpEntity fresh(slot.CurrentHp, slot.MaxHp);
        _hpEntity->Reload(&fresh);
    }
    {
        const TimeEntity fresh(_scheduler, slot.Date, slot.Time);
        _timeEntity->Reload(&fresh);
    }
    {
        // Tomorrow of the last month is stored under 12.
        const std::int32_t month = slot.Date.MonthValue();
        const WeatherEntity fresh(WeatherOf(slot.Weathers, month, slot.Slot),
                                  WeatherOf(slot.Weathers, month + 1, slot.Slot));
        _weatherEntity->Reload(&fresh);
    }

    // List i holds the events done on month-day i; a record with more lists
    // than months has the extra ones ignored.
    EventEntity::EventMapType eventMap;
    EventKey last = EventKey::EMPTY;
    for (std::size_t month = 0;
         month < slot.EventList.size() && month < static_cast<std::size_t>(GameDate::MonthCount);
         ++month) {
        const auto& events = slot.EventList[month];
        eventMap.emplace(GameDate(static_cast<std::int32_t>(month)), events);
        if (!events.empty()) {
            last = events.back();
        }
    }
    {
        const EventEntity fresh(eventMap, slot.EndingCharacterList);
        _eventEntity->Reload(&fresh);
    }
    _storyEntity->SetNext(_eventContentRepository->NextEvent(last));

    // Reloading the clock may have announced a date change, which resets the
    // date count in the mirror too; both take the slot's count again.
    _eventEntity->SetIncrementedDateCount(slot.IncrementDateCount);
    _saveDataEntity->EventSaveData.IncrementedDateCount = slot.IncrementDateCount;

    {
        const RelationshipEntity fresh(slot.Interests);
        _relationshipEntity->Reload(&fresh);
    }

    // The date change may also have expired the characters' day-long rooms and
    // written that into the mirror; the slot's rooms stand, in both.
    for (const auto& [character, entity] : _characterPositionEntities) {
        const OverrideSceneInfo info = slot.Overrides.at(character);
        const auto fresh = CharacterPositionEntity::Create(character, _scheduler);
        fresh->OverrideField(info.Scene(), info.Status());
        entity->Reload(fresh.get());
        _saveDataEntity->CharactersOverride[character] = info;
    }

    _scenarioEffectPresenter->Disabled();
}

tasks::Task<> SaveLoadUseCase::LoadDailyAsync(const LoadedSlot& slot, LoadProgress& progress) {
    const ScenarioParamBytes bytes = co_await _scenarioParamRepository->LoadAsync(slot.Slot);
    _scenarioDataController->SetScenarioParam(bytes);
    _saveDataEntity->EventSaveData = EventSaveData();

    progress.ScreenDark = true;
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);

    _eventPresenter->EndEvent();
    _eventEntity->FinishEvent();
    SetLoadedData(slot);
    _sceneEntity->ChangeFieldScene(slot.GameField.SceneName());
    _sceneEntity->ChangeBaseScene(SceneName::Daily);

    // Leaving for no room first makes the reload below a room change, which the
    // room-change rule loads, reveals and resumes.
    _playerPositionEntity->EnterRoom(SceneName::Common);
    {
        const PlayerPositionEntity fresh(slot.Coordinate, slot.GameField, slot.Direction,
                                         _initialPositionData);
        _playerPositionEntity->Reload(&fresh);
    }
    progress.ScreenDark = false;
}

tasks::Task<> SaveLoadUseCase::LoadEventAsync(const LoadedSlot& slot, LoadProgress& progress) {
    _eventEntity->StartEvent();
    progress.EventStarted = true;
    const tasks::CancellationToken token = _eventEntity->CancellationDisposable().Token();
    progress.Token = token;
    // A newer load cancels this event wherever this flow stands: the event ends
    // at once, unrecorded, before the newer load goes on, and this flow stops
    // at its next step without touching what the newer load sets up.
    tasks::CancellationRegistration endOnCancel =
        token.Register([events = _eventEntity, hp = _hpEntity] {
            events->FinishEvent();
            hp->SetEvent(HpEntity::HpEvent::End);
        });

    progress.ScreenDark = true;
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
    if (token.IsCancellationRequested()) {
        co_return;
    }

    const SceneName field = slot.GameField.SceneName();
    SetLoadedData(slot);
    _sceneEntity->ChangeBaseScene(SceneName::Event);
    _signalBus->Fire<PauseSignal>();
    _hpEntity->SetEvent(HpEntity::HpEvent::Start);
    _sceneEntity->ChangeFieldScene(field);

    // The cast walks on to the saved stage on its own while the rooms load.
    for (const auto& [character, entity] : _characterPositionEntities) {
        const auto scene = slot.EventScenes.find(character);
        const auto position = slot.EventPositions.find(character);
        const auto direction = slot.EventDirections.find(character);
        if (scene == slot.EventScenes.end() || position == slot.EventPositions.end() ||
            direction == slot.EventDirections.end()) {
            log::Warning("Save slot {} has no event stage for {}; left where it is", slot.Slot,
                         EnumName(character));
            continue;
        }
        entity->TransitAsync(scene->second, position->second, Direction(direction->second), false)
            .Forget();
    }

    co_await _transitEntity->TransitModeAsync(field, SceneName::Event);
    if (token.IsCancellationRequested()) {
        co_return;
    }

    _playerPositionEntity->SetPosition(slot.Coordinate, slot.Direction);
    const EventKey key = slot.CurrentEvent;
    _storyEntity->SetNext(_eventContentRepository->NextEvent(key));
    _commandTarget->MoveCamera(slot.CameraPosition);
    _scenarioEffectPresenter
        ->ActivateAsync(slot.ImageEffects, slot.EffectIntensities, slot.EffectOptions, 0.0f)
        .Forget();

    // Resumes the scenario engine's own save only when it was made with this
    // slot (within 10 seconds of its time); else the event starts over.
    co_await _eventPresenter->SetUpForLoadAsync(slot.Slot, key, slot.DateTime);
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // An event saved with the screen faded out resumes black; its script
    // reveals it.
    if (!slot.IsFaded) {
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
        progress.ScreenDark = false;
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }

    // Replaces, among others, what announcing the running event pushed into
    // the parameters.
    const ScenarioParamBytes bytes = co_await _scenarioParamRepository->LoadAsync(slot.Slot);
    if (token.IsCancellationRequested()) {
        co_return;
    }
    _scenarioDataController->SetScenarioParam(bytes);

    bool cancelled = false;
    try {
        co_await tasks::WithCancellation(_eventPresenter->ScenarioWaitingAsync(), token);
    } catch (const tasks::OperationCanceledException&) {
        if (!token.IsCancellationRequested()) {
            throw;
        }
        cancelled = true;
    }
    if (cancelled) {
        co_return;
    }
    endOnCancel.Dispose();

    // The event is recorded only now that its scenario has ended.
    _eventEntity->ExecutePostEvent(key);
    _eventEntity->FinishEvent();
}

}  // namespace vt
