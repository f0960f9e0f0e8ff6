#include "usecases/event/ExecuteEventUseCase.hpp"

#include <exception>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "log/Log.hpp"
#include "rx/Unit.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/WithCancellation.hpp"
#include "usecases/ports/controllers/ISaveController.hpp"
#include "usecases/ports/controllers/ITitleButtonsController.hpp"
#include "usecases/ports/presenters/IEventPresenter.hpp"
#include "usecases/ports/presenters/ILoadingPresenter.hpp"
#include "usecases/ports/presenters/IScenarioTitlePresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/RunLoggedAsync.hpp"

namespace vt {

// Where and how an event opens, read from the content table before anything
// changes, so that a key the table lacks leaves the game as it was.
struct ExecuteEventUseCase::EventStart {
    SceneName field;
    Coordinate coordinate;
    Direction direction;
    EventKey next;
    bool isDarkening;
};

ExecuteEventUseCase::ExecuteEventUseCase(
    std::shared_ptr<di::SignalBus> signalBus,
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
    std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<RelationshipEntity> relationshipEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
    std::shared_ptr<StoryEntity> storyEntity, std::shared_ptr<SystemDataEntity> systemDataEntity,
    std::shared_ptr<TimeEntity> timeEntity, std::shared_ptr<TransitEntity> transitEntity,
    std::shared_ptr<WeatherEntity> weatherEntity,
    std::shared_ptr<IAdvDataController> advDataController,
    std::shared_ptr<ISaveController> saveController,
    std::shared_ptr<ITitleButtonsController> titleButtonsController,
    std::shared_ptr<ICharacterInfoPresenter> characterInfoPresenter,
    std::shared_ptr<IEventPresenter> eventPresenter,
    std::shared_ptr<IEventListInterstitialAdsPresenter> eventListInterstitialAdsPresenter,
    std::shared_ptr<ILoadingPresenter> loadingPresenter,
    std::shared_ptr<IScenarioEffectPresenter> scenarioEffectPresenter,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    std::shared_ptr<IScenarioTitlePresenter> scenarioTitlePresenter,
    std::shared_ptr<IEventConditionRepository> eventConditionRepository,
    std::shared_ptr<IEventContentRepository> eventContentRepository,
    std::shared_ptr<IRandomSource> random, tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _eventEntity(std::move(eventEntity)),
      _hpEntity(std::move(hpEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _storyEntity(std::move(storyEntity)),
      _systemDataEntity(std::move(systemDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _transitEntity(std::move(transitEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _advDataController(std::move(advDataController)),
      _saveController(std::move(saveController)),
      _titleButtonsController(std::move(titleButtonsController)),
      _characterInfoPresenter(std::move(characterInfoPresenter)),
      _eventPresenter(std::move(eventPresenter)),
      _eventListInterstitialAdsPresenter(std::move(eventListInterstitialAdsPresenter)),
      _loadingPresenter(std::move(loadingPresenter)),
      _scenarioEffectPresenter(std::move(scenarioEffectPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _scenarioTitlePresenter(std::move(scenarioTitlePresenter)),
      _eventConditionRepository(std::move(eventConditionRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _random(std::move(random)),
      _scheduler(scheduler) {
    for (const auto& character : characterPositionEntities) {
        _characterPositionEntities.emplace(character->CharacterType(), character);
    }
}

ExecuteEventUseCase::~ExecuteEventUseCase() = default;

void ExecuteEventUseCase::Initialize() {
    // The title can take a tap on its start button before the event tables
    // are ready, and it hides itself on that tap: a start is heard from the
    // beginning and kept until then, or the player would be left before an
    // empty screen.
    const std::weak_ptr<ExecuteEventUseCase> weak = weak_from_this();
    _titleButtonsController->GameStartObservable()
        .Subscribe([weak] {
            if (const auto self = weak.lock()) {
                self->StartNewGame();
            }
        })
        .AddTo(_disposables);
    RunDetached(shared_from_this(), InitializeAsync(), "The event runner's set-up");
}

void ExecuteEventUseCase::StartNewGame() {
    if (!_listening) {
        // The title is gone already: the loading screen tells the player the
        // tap was taken while the tables are still on their way.
        if (!_startWaiting) {
            _startWaiting = true;
            RunDetached(shared_from_this(), _loadingPresenter->ShowViewAsync(), "The loading view");
        }
        return;
    }
    if (IsBusy()) {
        return;
    }
    RunDetached(shared_from_this(), NewGameAsync(), "The new game");
}

void ExecuteEventUseCase::Dispose() {
    _lifetime.Cancel();
    _disposables.Dispose();
}

bool ExecuteEventUseCase::IsBusy() const {
    return _eventEntity->IsExecuting() || _isExecutingPostEvent || _isStartingEvent;
}

tasks::Task<> ExecuteEventUseCase::InitializeAsync() {
    const auto self = shared_from_this();
    const tasks::CancellationToken token = _lifetime.Token();
    co_await tasks::WaitUntil(
        _scheduler, [this] { return _eventContentRepository->IsReady(); }, token);
    co_await tasks::WaitUntil(
        _scheduler, [this] { return _eventConditionRepository->IsReady(); }, token);
    Subscribe();
    _listening = true;
    if (_startWaiting) {
        _startWaiting = false;
        RunDetached(self, _loadingPresenter->HideViewAsync(), "The loading view");
        StartNewGame();
    }
}

void ExecuteEventUseCase::Subscribe() {
    const std::weak_ptr<ExecuteEventUseCase> weak = weak_from_this();

    // Ignitions. While an event starts, runs or ends, an ignition is dropped;
    // its key stays not done and is judged again at its next trigger.
    for (const auto& [key, ignition] : _storyEntity->IgniteObservables()) {
        ignition
            .Subscribe([weak, key = key] {
                const auto self = weak.lock();
                if (!self || self->IsBusy()) {
                    return;
                }
                RunDetached(self, self->ExecuteAsync(key, false),
                            fmt::format("Event {}", EnumName(key)));
            })
            .AddTo(_disposables);
    }

    _scenarioTitlePresenter->EventKeyObservable()
        .Subscribe([weak](EventKey key) {
            const auto self = weak.lock();
            if (!self || self->IsBusy()) {
                return;
            }
            RunDetached(self, self->ReplayAsync(key),
                        fmt::format("The replay of event {}", EnumName(key)));
        })
        .AddTo(_disposables);

    // The event that must come next lapses at the end of its day, also while
    // an event plays.
    _timeEntity->DateReactiveProperty()
        .AsObservable()
        .Skip(1)
        .Subscribe([story = _storyEntity] { story->SetNext(EventKey::EMPTY); })
        .AddTo(_disposables);

    _eventPresenter->ShowLoadingViewObservable()
        .Subscribe([weak](bool downloading) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            RunDetached(self,
                        downloading ? self->_loadingPresenter->ShowViewAsync()
                                    : self->_loadingPresenter->HideViewAsync(),
                        "The loading view");
        })
        .AddTo(_disposables);

    // An event resumed from a save ends here once its scenario has ended.
    _eventEntity->FinishObservable()
        .Subscribe([weak](EventKey key) {
            const auto self = weak.lock();
            if (!self || !self->_eventEntity->IsExecuting()) {
                return;
            }
            RunDetached(self, self->PostExecuteEventAsync(key, false),
                        fmt::format("The end of event {}", EnumName(key)));
        })
        .AddTo(_disposables);

    _transitEntity->ResetObservable()
        .Subscribe([weak] {
            if (const auto self = weak.lock()) {
                self->ResetAllEntities();
            }
        })
        .AddTo(_disposables);
}

void ExecuteEventUseCase::RunDetached(std::shared_ptr<const void> owner, tasks::Task<> reaction,
                                      std::string what) {
    RunLoggedAsync(std::move(owner), std::move(reaction), std::move(what)).Forget();
}

// A new game plays the opening. The world is as the title left it; only the
// scenario parameters start afresh. A second tap while the opening starts is
// dropped like any other start during an event.
tasks::Task<> ExecuteEventUseCase::NewGameAsync() {
    const auto self = shared_from_this();
    ResetScenarioParams();
    co_await ExecuteAsync(EventKey::G_OPENING_S01, false);
}

tasks::Task<> ExecuteEventUseCase::ExecuteAsync(EventKey key, bool fromEventList) {
    const auto self = shared_from_this();

    EventStart start{};
    try {
        const IEventContentRepository& content = *_eventContentRepository;
        start = EventStart{content.FirstGameField(key).SceneName(), content.FirstCoordinate(key),
                           content.FirstDirection(key), content.NextEvent(key),
                           content.IsDarkening(key)};
    } catch (...) {
        // Nothing has changed yet; a replay's mark is taken back.
        _isStartingEvent = false;
        if (!_eventEntity->IsExecuting()) {
            _eventEntity->FinishEvent();
        }
        throw;
    }

    const StageBefore before{_sceneEntity->FieldScene(), _sceneEntity->BaseScene(),
                             _playerPositionEntity->Position(), _playerPositionEntity->Direction(),
                             _storyEntity->NextEvent(), _saveDataEntity->EventSaveData.EventKey};
    _isStartingEvent = true;
    bool transitBegun = false;
    bool screenDark = false;
    std::exception_ptr failure;
    try {
        _signalBus->Fire<PauseSignal>();
        // From here on the judge refuses every key: no second event can start.
        _sceneEntity->ChangeBaseScene(SceneName::Event);
        _hpEntity->SetEvent(HpEntity::HpEvent::Start);
        _sceneEntity->ChangeFieldScene(start.field);
        screenDark = true;
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
        transitBegun = true;
        co_await _transitEntity->TransitModeAsync(start.field, SceneName::Event);
        _playerPositionEntity->SetPosition(start.coordinate, start.direction);
        _storyEntity->SetNext(start.next);
        _eventEntity->SetIncrementedDateCount(0);
        _saveDataEntity->EventSaveData.IncrementedDateCount = 0;
        // A darkening event keeps the screen dark; its scenario reveals it.
        if (!start.isDarkening) {
            co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
            screenDark = false;
        }
        _saveDataEntity->EventSaveData.EventKey = key;
        // A replay never saves.
        if (!fromEventList) {
            _saveController->AutoSaveStartEvent();
        }
        _isStartingEvent = false;
        _eventEntity->StartEvent();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await RecoverFailedStartAsync(fromEventList, transitBegun, screenDark, before);
        std::rethrow_exception(failure);
    }

    // A load cancels the running event through its token and takes the stage
    // over: the event then ends here, synchronously inside the load's cancel,
    // unrecorded. The token also covers the wait for the end of the frame, so
    // a load in that frame cannot meet the end of the event it replaced.
    const tasks::CancellationToken token = _eventEntity->CancellationDisposable().Token();
    try {
        co_await tasks::WithCancellation(_eventPresenter->PlayAsync(key), token);
        co_await tasks::EndOfFrame(_scheduler, token);
    } catch (const tasks::OperationCanceledException&) {
        _eventEntity->FinishEvent();
        _hpEntity->SetEvent(HpEntity::HpEvent::End);
        co_return;
    } catch (...) {
        // The stage stays in event mode, whose load button still works.
        _eventEntity->FinishEvent();
        _hpEntity->SetEvent(HpEntity::HpEvent::End);
        throw;
    }

    // Something (a load) has already ended the event meanwhile.
    if (!_eventEntity->IsExecuting()) {
        _eventEntity->FinishEvent();
        co_return;
    }
    co_await PostExecuteEventAsync(key, fromEventList);
    _eventEntity->FinishEvent();
}

tasks::Task<> ExecuteEventUseCase::RecoverFailedStartAsync(bool fromEventList, bool transitBegun,
                                                           bool screenDark, StageBefore before) {
    const auto self = shared_from_this();
    _isStartingEvent = false;
    _eventEntity->FinishEvent();
    _hpEntity->SetEvent(HpEntity::HpEvent::End);
    _sceneEntity->ChangeFieldScene(before.field);
    _sceneEntity->ChangeBaseScene(before.baseScene);
    if (transitBegun) {
        // The scenes were being replaced: what stands is unknown, so the stage
        // the player left is loaded again, behind the dark screen. A replay
        // goes back to the bare title.
        log::Warning("An event failed after its scenes began to change; the {} is restored",
                     fromEventList ? "title" : "room the player was in");
        try {
            if (!screenDark) {
                co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
                screenDark = true;
            }
            if (fromEventList) {
                co_await _transitEntity->RemoveFieldsAsync();
            } else {
                co_await _transitEntity->TransitModeAsync(before.field, before.baseScene);
                _playerPositionEntity->SetPosition(before.coordinate, before.direction);
            }
        } catch (const std::exception& error) {
            log::Warning("Restoring the stage after a failed event start failed: {}",
                         error.what());
        }
        _storyEntity->SetNext(before.nextEvent);
        _saveDataEntity->EventSaveData.EventKey = before.eventSaveKey;
    }
    if (screenDark) {
        try {
            co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
        } catch (const std::exception& error) {
            log::Warning("Revealing the screen after a failed event start failed: {}",
                         error.what());
        }
    }
    // At the title the world stays paused, as it was before the replay.
    if (!fromEventList) {
        _signalBus->Fire<ResumeSignal>();
    }
}

}  // namespace vt
