/*
 * Changes the story record and, where a change is announced, publishes it only after the data is
 * in place, so a subscriber that reads back sees the new state. Both constructors leave a key for
 * every month, which AddToMap relies on. Reload replaces the record but not the running flags or
 * the cancellation source.
 */
#include "domain/entities/EventEntity.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace vt {

EventEntity::EventMapType EventEntity::FreshEventMap() {
    EventMapType map;
    for (std::int32_t month = GameDate::MinMonthValue; month <= GameDate::MaxMonthValue; ++month) {
        map.emplace(GameDate(month), std::vector<vt::EventKey>{});
    }
    return map;
}

EventEntity::EventEntity() : _eventMap(FreshEventMap()) {}

EventEntity::EventEntity(const EventMapType& eventMap,
                         const std::vector<CharacterEnum>& endingCharacters)
    : _endingCharacter(endingCharacters.begin(), endingCharacters.end()), _eventMap(eventMap) {
    // A record from an older or damaged save may lack days; nothing may index a
    // missing month, so those days start empty.
    for (std::int32_t month = GameDate::MinMonthValue; month <= GameDate::MaxMonthValue; ++month) {
        if (_eventMap.try_emplace(GameDate(month)).second) {
            log::Warning("Event record has no entry for month {}; starting it empty", month);
        }
    }
}

void EventEntity::StartEvent() {
    _isExecuting = true;
    // The previous source is dropped, not cancelled: its event is over or has
    // been cancelled by the load that restarts it.
    _cancellationDisposable = tasks::CancellationTokenSource();
    // Published last, so a subscriber that asks for the cancellation source gets the one belonging
    // to this event.
    _isExecutingSubject.OnNext();
}

void EventEntity::AddToMap(GameDate date, vt::EventKey eventKey) {
    // Searches every day, not just `date`: an event recorded in month 4 and done again in month 6
    // stays under month 4 alone.
    const bool recorded =
        std::any_of(_eventMap.begin(), _eventMap.end(), [eventKey](const auto& day) {
            return std::find(day.second.begin(), day.second.end(), eventKey) != day.second.end();
        });
    if (recorded) {
        return;
    }
    // `at` throws for a missing key instead of adding one; the constructors' full set of months
    // keeps that from happening.
    _eventMap.at(date).push_back(eventKey);
    _addEventSubject.OnNext({date, eventKey});
}

void EventEntity::FinishEvent() {
    _isExecuting = false;
    _fromEventList = false;
}

void EventEntity::KeepOnlyEndingCharacter(std::optional<CharacterEnum> chosen) {
    // Tested before the set is cleared. A chosen character who was no candidate is not added, so
    // the set ends up empty.
    const bool keeps = chosen && _endingCharacter.contains(*chosen);
    _endingCharacter.clear();
    if (keeps) {
        _endingCharacter.insert(*chosen);
    }
}

void EventEntity::RefreshReachable() {
    _reachableEvents.clear();
    _refreshReachableSubject.OnNext();
}

void EventEntity::Reload(const IReloadable* instance) {
    const auto* other = SourceAs<EventEntity>(instance);
    if (other == nullptr || other == this) {
        return;
    }
    _eventMap = other->_eventMap;
    _reachableEvents = other->_reachableEvents;
    _endingCharacter = other->_endingCharacter;
    _incrementedDateCount = 0;
}

}  // namespace vt
