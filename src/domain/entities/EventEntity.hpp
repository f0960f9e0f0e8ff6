#pragma once
// The story's progress within one playthrough: whether an event is running
// (and whether it is a replay from the event list), the handle that cancels
// it, the events done on each day of the year, the events whose conditions hold
// now, the characters whose ending the player qualifies for, and the
// notifications of an event's life cycle. It holds no rules: the event judge,
// the event runner, the endings and the save and load flows act through it.
//
// One shared instance lives for the whole run; a load or a return to the title
// replaces its contents through Reload, which publishes nothing. No stream
// replays to a new subscriber. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/IReloadable.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "rx/Unit.hpp"
#include "tasks/Cancellation.hpp"

namespace vt {

class EventEntity final : public IReloadable {
public:
    using EventMapType = std::map<GameDate, std::vector<vt::EventKey>>;

    // Twelve empty days, nothing reachable, no ending candidate.
    EventEntity();
    // From a save slot: the events done per day and the ending candidates. A day
    // the record lacks starts empty (with a warning), so every month is present.
    EventEntity(const EventMapType& eventMap, const std::vector<CharacterEnum>& endingCharacters);

    EventEntity(const EventEntity&) = delete;
    EventEntity& operator=(const EventEntity&) = delete;

    bool IsExecuting() const { return _isExecuting; }
    bool FromEventList() const { return _fromEventList; }

    // Cancels the running event's playback when cancelled: the event runner
    // hands its token to the playback, the load flow cancels it to stop the
    // event. A new event gets a new source; the previous one is let go without
    // being cancelled.
    tasks::CancellationTokenSource& CancellationDisposable() { return _cancellationDisposable; }

    // How many months the date moved at the last date change; the event runner
    // finds the day a running event started from it.
    std::int32_t IncrementedDateCount() const { return _incrementedDateCount; }
    void SetIncrementedDateCount(std::int32_t count) { _incrementedDateCount = count; }

    const std::set<vt::EventKey>& ReachableEvents() const { return _reachableEvents; }
    const std::set<CharacterEnum>& EndingCharacter() const { return _endingCharacter; }
    // The events done on each day, in the order they were recorded.
    const EventMapType& EventMap() const { return _eventMap; }

    // An event started.
    rx::Observable<rx::Unit> IsExecutingObservable() const {
        return _isExecutingSubject.AsObservable();
    }
    // An event was recorded as done on a day.
    rx::Observable<std::pair<GameDate, vt::EventKey>> AddEventObservable() const {
        return _addEventSubject.AsObservable();
    }
    // The after-event processing of an event starts.
    rx::Observable<vt::EventKey> FinishObservable() const { return _finishSubject.AsObservable(); }
    // An ending event's scenario finished.
    rx::Observable<vt::EventKey> EndingObservable() const { return _endingSubject.AsObservable(); }
    // The ending selection starts, with the time the player went to sleep.
    rx::Observable<GameTime> EndingSelectObservable() const {
        return _endingSelectSubject.AsObservable();
    }
    // The reachable set was emptied and is to be filled again.
    rx::Observable<rx::Unit> RefreshReachableObservable() const {
        return _refreshReachableSubject.AsObservable();
    }

    // Marks an event running, with a fresh cancellation source, and announces it.
    void StartEvent();
    // The running event is a replay from the event list.
    void StartEventLog() { _fromEventList = true; }
    // Records the event as done on `date`, unless it is recorded on any day
    // already: an event counts once in a playthrough, on the first day it was
    // done. Announces a new record.
    void AddToMap(GameDate date, vt::EventKey eventKey);
    void AddEndingCharacter(CharacterEnum character) { _endingCharacter.insert(character); }
    // The ending chosen at the year's end: every other candidate goes; with no
    // choice, every candidate goes. Publishes nothing.
    void KeepOnlyEndingCharacter(std::optional<CharacterEnum> chosen);
    void SelectEnding(GameTime sleepTime) { _endingSelectSubject.OnNext(sleepTime); }
    void FinishEvent();
    void ExecutePostEvent(vt::EventKey key) { _finishSubject.OnNext(key); }
    void CompleteScenario(vt::EventKey eventKey) { _endingSubject.OnNext(eventKey); }
    void SetReachable(vt::EventKey eventKey) { _reachableEvents.insert(eventKey); }
    // Empties the reachable set first, so those who hear of it see it empty.
    void RefreshReachable();

    // Copies the other's days, reachable events and ending candidates and sets
    // the date count to 0; the running state is left alone. Publishes nothing.
    void Reload(const IReloadable* instance) override;

private:
    static EventMapType FreshEventMap();

    bool _isExecuting = false;
    bool _fromEventList = false;
    tasks::CancellationTokenSource _cancellationDisposable;
    std::int32_t _incrementedDateCount = 0;
    rx::Subject<rx::Unit> _isExecutingSubject;
    rx::Subject<std::pair<GameDate, vt::EventKey>> _addEventSubject;
    rx::Subject<vt::EventKey> _finishSubject;
    rx::Subject<vt::EventKey> _endingSubject;
    rx::Subject<GameTime> _endingSelectSubject;
    rx::Subject<rx::Unit> _refreshReachableSubject;
    std::set<vt::EventKey> _reachableEvents;
    std::set<CharacterEnum> _endingCharacter;
    EventMapType _eventMap;
};

}  // namespace vt
