#pragma once
// Decides when a story event starts. While the game is in daily mode every
// event that is not done yet has one trigger: talking to its character,
// inspecting its prop, entering a room, or the ticking clock. When a trigger
// fires and every condition of the event holds (the reachability filters, then
// the room test), the event is ignited on `StoryEntity`, whose listener (the
// event runner) starts it at once. On request it also refills the set of events
// that could start now, which the character list shows.
//
// One event at a time: the events sharing a trigger are judged in the judging
// order (the `G_` story first, then the characters best-ranked first, later
// events of a character before earlier ones, the first dream last), because
// their subscriptions are made in that order. Igniting one switches the base
// scene to `Event` before the next is judged, so every later one fails the
// not-in-event filter and at most one event starts per trigger.
//
// Built with each `Daily` base scene and disposed with it, so judging never runs
// during an event and the characters are ranked anew in every daily scene.
// `Initialize` starts a detached set-up that first waits, once per frame, until
// the condition, content and schedule tables are ready. Must be owned by a
// std::shared_ptr (the set-up keeps the use case alive while it waits).
//
// An event whose condition row is missing, or whose conditions cannot be judged
// (a flag the scenario engine cannot evaluate, say), is logged and left out;
// every other event is judged as usual. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/EventKeyExtend.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Observable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"
#include "usecases/event/EventKeyWhere.hpp"
#include "usecases/event/EventReachabilityFilters.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class CharacterPositionEntity;
class ChatEntity;
class EventEntity;
class PlayerPositionEntity;
class RelationshipEntity;
class SceneEntity;
class StoryEntity;
class TimeEntity;
class WeatherEntity;
class IAdvDataController;
class IEventConditionRepository;
class IEventContentRepository;
class IPositionRepository;
class ILoadedScenes;

class JudgeEventsConditionUseCase final
    : public di::IInitializable,
      public di::IDisposable,
      public std::enable_shared_from_this<JudgeEventsConditionUseCase> {
public:
    // Every event key with its ignition stream, in judging order.
    using JudgingOrderMap =
        std::map<EventKey, rx::Observable<EventKey>, EventKeyExtend::EventKeyComparer>;

    // Every collaborator is required (std::invalid_argument otherwise). The
    // scheduler runs the waits of the set-up and must outlive the use case.
    JudgeEventsConditionUseCase(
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
        std::shared_ptr<const ILoadedScenes> loadedScenes, tasks::FrameScheduler& scheduler);
    ~JudgeEventsConditionUseCase() override;
    JudgeEventsConditionUseCase(const JudgeEventsConditionUseCase&) = delete;
    JudgeEventsConditionUseCase& operator=(const JudgeEventsConditionUseCase&) = delete;

    // Starts the set-up and returns at once: wait for the tables, rank the
    // characters, build the judging order, give every event its trigger, then
    // listen for refresh requests. Once; later calls do nothing.
    void Initialize() override;
    // Ends the set-up if it still waits, and every subscription.
    void Dispose() override;

    // Whether the set-up has finished (the triggers exist).
    bool IsSetUp() const noexcept { return _judgingOrder.has_value(); }
    // The judging order of the set-up; empty before it.
    const std::vector<EventKey>& JudgingKeys() const noexcept { return _judgingKeys; }
    // The judging order with each key's ignition stream; none before the set-up.
    const JudgingOrderMap* JudgingOrder() const noexcept {
        return _judgingOrder ? &*_judgingOrder : nullptr;
    }

    // Builds and subscribes the trigger of one event. An event already done, and
    // `EMPTY`, get none; so does an event without a condition row (logged).
    void SetObserver(EventKey key);
    // The event is recorded as done on any day.
    bool IsExecuted(EventKey key) const { return _filters->IsExecuted(key); }

    // The items of `source` that pass the reachability filters of `key`, at the
    // moment each arrives; the items themselves are not looked at. An error of a
    // filter ends the stream for that key only (see EventKeyWhere).
    template <typename T>
    rx::Observable<T> FindReachableWhere(rx::Observable<T> source, EventKey key) const {
        return EventKeyWhere(std::move(source), key, [filters = _filters, key](const T&) {
            return filters->IsReachable(key);
        });
    }
    // The same followed by the room test: the event's room is any room or the
    // room the player is in.
    template <typename T>
    rx::Observable<T> EventConditionsWhere(rx::Observable<T> source, EventKey key) const {
        return EventKeyWhere(std::move(source), key, [filters = _filters, key](const T&) {
            return filters->IsReachable(key) && filters->IsInEventRoom(key);
        });
    }

    // Marks the event's main event (that of a part or a section, else the event
    // itself) reachable when the filters hold now. No trigger and no room test.
    // An error of a filter is logged and counts as not reachable.
    void RefreshReachableEvent(EventKey key) { RefreshReachable(*_filters, *_eventEntity, key); }

    // The flag tests, the room of a character and the characters of an event,
    // as the filters read them.
    bool IsEventFlagged(EventKey key) const { return _filters->IsEventFlagged(key); }
    SceneName GetSceneOfCharacter(CharacterEnum character) const {
        return _filters->GetSceneOfCharacter(character);
    }
    std::vector<CharacterEnum> GetEventCharacters(EventKey eventKey) const {
        return _filters->GetEventCharacters(eventKey);
    }
    const EventReachabilityFilters& Filters() const noexcept { return *_filters; }

private:
    static tasks::Task<> SetUpAsync(std::shared_ptr<JudgeEventsConditionUseCase> self,
                                    tasks::CancellationToken token);
    static void RefreshReachable(const EventReachabilityFilters& filters, EventEntity& eventEntity,
                                 EventKey key);
    bool AreTablesReady() const;
    // The tables not ready yet, by name, for the log.
    std::string TablesNotReady() const;
    void BuildJudgingOrder();
    // Subscribes `step` (the start or the end of a pass) to every trigger stream.
    void SubscribePasses(void (EventReachabilityFilters::*step)() const);
    void SubscribeRefresh();
    // What starts an event, first match wins: talking to its target character,
    // inspecting its prop, the clock, or entering a room.
    enum class Trigger { Talk, Inspect, Clock, RoomEntry };
    // None when the condition row cannot be read (logged).
    std::optional<Trigger> ChooseTrigger(EventKey key) const;
    // Ignites the event at each item of `trigger` that passes its conditions.
    template <typename T>
    void Watch(rx::Observable<T> trigger, EventKey key);

    std::shared_ptr<const EventReachabilityFilters> _filters;
    std::shared_ptr<const ChatEntity> _chatEntity;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<const PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<const RelationshipEntity> _relationshipEntity;
    std::shared_ptr<StoryEntity> _storyEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    std::shared_ptr<const IEventConditionRepository> _eventConditionRepository;
    std::shared_ptr<const IEventContentRepository> _eventContentRepository;
    std::shared_ptr<const IPositionRepository> _positionRepository;
    tasks::FrameScheduler& _scheduler;

    std::optional<JudgingOrderMap> _judgingOrder;
    std::vector<EventKey> _judgingKeys;
    tasks::CancellationTokenSource _setUpCancellation;
    bool _isInitialized = false;
    bool _isDisposed = false;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
