#include "usecases/event/JudgeEventsConditionUseCase.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/GameTime.hpp"
#include "domain/PropKey.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

namespace {

// A table still missing after this long is worth a warning: without it no
// event can start, and nothing else would say so.
constexpr tasks::Duration TablesWarningDelay = std::chrono::seconds(5);

std::string ReasonOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

JudgeEventsConditionUseCase::JudgeEventsConditionUseCase(
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
    std::shared_ptr<const ChatEntity> chatEntity, std::shared_ptr<EventEntity> eventEntity,
    std::shared_ptr<const PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<const RelationshipEntity> relationshipEntity,
    std::shared_ptr<const SceneEntity> sceneEntity, std::shared_ptr<StoryEntity> storyEntity,
    std::shared_ptr<const TimeEntity> timeEntity,
    std::shared_ptr<const WeatherEntity> weatherEntity,
    std::shared_ptr<IAdvDataController> advDataController,
    std::shared_ptr<const IEventConditionRepository> eventConditionRepository,
    std::shared_ptr<const IEventContentRepository> eventContentRepository,
    std::shared_ptr<const IPositionRepository> positionRepository,
    std::shared_ptr<const ILoadedScenes> loadedScenes, tasks::FrameScheduler& scheduler)
    : _filters(std::make_shared<const EventReachabilityFilters>(
          characterPositionEntities, eventEntity, relationshipEntity, sceneEntity, storyEntity,
          timeEntity, std::move(weatherEntity), std::move(advDataController),
          eventConditionRepository, eventContentRepository, positionRepository,
          std::move(loadedScenes))),
      _chatEntity(std::move(chatEntity)),
      _eventEntity(std::move(eventEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _storyEntity(std::move(storyEntity)),
      _timeEntity(std::move(timeEntity)),
      _eventConditionRepository(std::move(eventConditionRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _positionRepository(std::move(positionRepository)),
      _scheduler(scheduler) {
    if (!_chatEntity || !_playerPositionEntity) {
        throw std::invalid_argument("JudgeEventsConditionUseCase needs every collaborator");
    }
}

JudgeEventsConditionUseCase::~JudgeEventsConditionUseCase() {
    // The set-up holds the use case while it waits, so it has ended by now;
    // what is left is ending the subscriptions.
    _disposables.Dispose();
}

void JudgeEventsConditionUseCase::Initialize() {
    if (_isInitialized || _isDisposed) {
        return;
    }
    _isInitialized = true;
    std::shared_ptr<JudgeEventsConditionUseCase> self = weak_from_this().lock();
    if (!self) {
        throw std::logic_error("JudgeEventsConditionUseCase must be owned by a std::shared_ptr");
    }
    SetUpAsync(std::move(self), _setUpCancellation.Token()).Forget();
}

void JudgeEventsConditionUseCase::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    // The set-up may hold the last reference; it lets go when it ends below.
    const std::shared_ptr<JudgeEventsConditionUseCase> keepAlive = weak_from_this().lock();
    // A set-up still waiting for the tables resumes here and ends.
    _setUpCancellation.Cancel();
    _disposables.Dispose();
    // Disposed inside one of its own triggers: the pass ends with it.
    _filters->EndAllPasses();
}

tasks::Task<> JudgeEventsConditionUseCase::SetUpAsync(
    std::shared_ptr<JudgeEventsConditionUseCase> self, tasks::CancellationToken token) {
    // The test is named, not written inside the co_await: g++ 12 destroys a
    // lambda temporary of a co_await expression twice. It holds plain pointers;
    // the flow keeps the use case, and with it the tables, alive.
    auto tablesReady = [self = self.get(), start = self->_scheduler.UnscaledTime(),
                              warned = false]() mutable {
        const bool ready = self->AreTablesReady();
        if (!ready && !warned &&
            self->_scheduler.UnscaledTime() - start >= TablesWarningDelay) {
            warned = true;
            log::Warning("No event can start yet: waiting for the {} table(s)",
                         self->TablesNotReady());
        }
        return ready;
    };
    try {
        co_await tasks::WaitUntil(self->_scheduler, tablesReady, token);
    } catch (const tasks::OperationCanceledException&) {
        co_return;  // disposed while waiting
    }
    if (self->_isDisposed) {
        co_return;
    }
    self->BuildJudgingOrder();
    // Each trigger judges its events in one pass: what they all read of the
    // world is taken once, before the first of them, and dropped after the last.
    self->SubscribePasses(&EventReachabilityFilters::BeginPass);
    for (const EventKey key : self->_judgingKeys) {
        self->SetObserver(key);
    }
    self->SubscribePasses(&EventReachabilityFilters::EndPass);
    self->SubscribeRefresh();
}

bool JudgeEventsConditionUseCase::AreTablesReady() const {
    // The schedule too: it says where a target character stands.
    return _eventContentRepository->IsReady() && _eventConditionRepository->IsReady() &&
           _positionRepository->IsReady();
}

std::string JudgeEventsConditionUseCase::TablesNotReady() const {
    std::vector<std::string_view> missing;
    if (!_eventContentRepository->IsReady()) {
        missing.emplace_back("event content");
    }
    if (!_eventConditionRepository->IsReady()) {
        missing.emplace_back("event condition");
    }
    if (!_positionRepository->IsReady()) {
        missing.emplace_back("character schedule");
    }
    return fmt::format("{}", fmt::join(missing, ", "));
}

void JudgeEventsConditionUseCase::BuildJudgingOrder() {
    // Ranked once: the order stands for the whole daily scene, and the next
    // daily scene ranks anew.
    const std::vector<CharacterEnum> ranking = _relationshipEntity->GetCharacterRanks();
    JudgingOrderMap order{EventKeyExtend::EventKeyComparer(ranking)};
    for (const auto& [key, ignition] : _storyEntity->IgniteObservables()) {
        order.emplace(key, ignition);
    }
    _judgingKeys.clear();
    _judgingKeys.reserve(order.size());
    for (const auto& entry : order) {
        _judgingKeys.push_back(entry.first);
    }
    _judgingOrder = std::move(order);
}

void JudgeEventsConditionUseCase::SubscribePasses(void (EventReachabilityFilters::*step)() const) {
    const auto run = [filters = _filters, step] { ((*filters).*step)(); };
    _timeEntity->TimeReactiveProperty().AsObservable().Skip(1).Subscribe(run).AddTo(_disposables);
    _chatEntity->ChatObservable().Subscribe(run).AddTo(_disposables);
    _chatEntity->InspectPropObservable().Subscribe(run).AddTo(_disposables);
    _playerPositionEntity->GameFieldObservableForJudge().Subscribe(run).AddTo(_disposables);
}

void JudgeEventsConditionUseCase::SubscribeRefresh() {
    // The whole order is walked inside the request, so the reachable set is
    // complete when `EventEntity::RefreshReachable` returns.
    _eventEntity->RefreshReachableObservable()
        .Subscribe([filters = _filters, eventEntity = _eventEntity, keys = _judgingKeys] {
            const EventReachabilityFilters::PassScope pass(*filters);
            for (const EventKey key : keys) {
                RefreshReachable(*filters, *eventEntity, key);
            }
        })
        .AddTo(_disposables);
}

void JudgeEventsConditionUseCase::RefreshReachable(const EventReachabilityFilters& filters,
                                                   EventEntity& eventEntity, EventKey key) {
    // "No event" is never shown as one that could start.
    if (key == EventKey::EMPTY) {
        return;
    }
    bool reachable = false;
    try {
        reachable = filters.IsReachable(key);
    } catch (...) {
        log::Warning("Event {} is left out of the reachable events: judging it failed: {}",
                     EnumName(key), ReasonOf(std::current_exception()));
        return;
    }
    if (!reachable) {
        return;
    }
    // The list shows main events: a part or a section counts for its event.
    EventKey main = key;
    if (EventKeyExtend::IsPartEvent(key)) {
        main = EventKeyExtend::GetOriginalFromPart(key);
    } else if (EventKeyExtend::IsSectionEvent(key)) {
        main = EventKeyExtend::GetOriginalFromSection(key);
    }
    if (main == EventKey::EMPTY) {
        main = key;  // a part or section whose main event has no member of its own
    }
    eventEntity.SetReachable(main);
}

std::optional<JudgeEventsConditionUseCase::Trigger> JudgeEventsConditionUseCase::ChooseTrigger(
    EventKey key) const {
    try {
        if (_eventConditionRepository->TargetCharacter(key) != CharacterEnum::Player) {
            return Trigger::Talk;
        }
        if (_eventConditionRepository->TargetProp(key) != PropKey::Empty) {
            return Trigger::Inspect;
        }
        if (!_eventConditionRepository->ExistGameFieldCondition(key)) {
            return Trigger::Clock;
        }
        return Trigger::RoomEntry;
    } catch (...) {
        log::Warning("Event {} gets no trigger: its condition could not be read: {}", EnumName(key),
                     ReasonOf(std::current_exception()));
        return std::nullopt;
    }
}

void JudgeEventsConditionUseCase::SetObserver(EventKey key) {
    if (key == EventKey::EMPTY || IsExecuted(key)) {
        return;  // a finished event never starts again
    }
    const std::optional<Trigger> trigger = ChooseTrigger(key);
    if (!trigger) {
        return;
    }
    const auto conditions = _eventConditionRepository;
    switch (*trigger) {
        case Trigger::Talk:
            // The target is read again at each request, as the table answers then.
            Watch(EventKeyWhere(_chatEntity->ChatObservable(), key,
                                [conditions, key](CharacterEnum partner) {
                                    return partner == conditions->TargetCharacter(key);
                                }),
                  key);
            break;
        case Trigger::Inspect:
            Watch(EventKeyWhere(_chatEntity->InspectPropObservable(), key,
                                [conditions, key](PropKey prop) {
                                    return prop == conditions->TargetProp(key);
                                }),
                  key);
            break;
        case Trigger::Clock:
            // Every change of the clock after now: each tick, and each time change
            // made while paused (sleep, the menu's time skip). The current time,
            // handed over at subscription, is not one.
            Watch(_timeEntity->TimeReactiveProperty().AsObservable().Skip(1), key);
            break;
        case Trigger::RoomEntry:
            Watch(_playerPositionEntity->GameFieldObservableForJudge(), key);
            break;
    }
}

template <typename T>
void JudgeEventsConditionUseCase::Watch(rx::Observable<T> trigger, EventKey key) {
    EventConditionsWhere(std::move(trigger), key)
        .Subscribe([storyEntity = _storyEntity, filters = _filters, key] {
            // The runner starts the event inside this call. A failure there is
            // its own; it must not take the trigger from the rules after us.
            try {
                storyEntity->Ignite(key);
            } catch (...) {
                log::Error("Event {} failed to start: {}", EnumName(key),
                           ReasonOf(std::current_exception()));
            }
            // The start has changed the world (the base scene, at least); the
            // events after this one are judged on what stands now.
            filters->Retake();
        })
        .AddTo(_disposables);
}

}  // namespace vt
