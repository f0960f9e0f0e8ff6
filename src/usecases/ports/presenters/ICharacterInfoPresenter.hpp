#pragma once
// A character's detail screen: names, description and the character's events,
// with the advert that reveals the hidden condition of an event.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/ScenarioInfo.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICharacterInfoPresenter {
public:
    virtual ~ICharacterInfoPresenter() = default;
    // The character chosen for the detail view.
    virtual rx::Observable<CharacterEnum> CharacterTypeObservable() const = 0;
    // True while the condition-reveal advert plays, false after.
    virtual rx::Observable<bool> MuteObservable() const = 0;
    // Shows the character's detail view; both sets are none on the title screen.
    virtual tasks::Task<> ShowDetailedViewAsync(
        CharacterEnum character, std::string characterName, std::string subName,
        std::string description, std::vector<ScenarioInfo> scenarioInfo,
        std::optional<std::set<EventKey>> reachableEvents,
        std::optional<std::set<EventKey>> watchedEvents) = 0;
    // Returns the detail view to its list (after a replay from the title).
    virtual void SendMessageBack() = 0;
    // True when the event's condition may be shown: its reveal advert was
    // watched within the last hour.
    virtual tasks::Task<bool> CanShowCondAsync(EventKey result) = 0;
};

}  // namespace vt
