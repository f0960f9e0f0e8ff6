#pragma once
// A character's detail page: portrait, names, description and event list.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "adapters/presenters/character/IEventListItemView.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/ScenarioInfo.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICharacterDetailedView {
public:
    using EventRows = std::vector<std::shared_ptr<IEventListItemView>>;

    virtual ~ICharacterDetailedView() = default;
    // The rows of the event list, each time the list is rebuilt.
    virtual rx::Observable<EventRows> UpdateObservable() const = 0;
    virtual tasks::Task<> SetCharacterAsync(CharacterEnum character, std::string characterName,
                                            std::string subName) = 0;
    // Description and event rows; no sets means the page was opened from the title.
    virtual void SetInformation(std::string description, std::vector<ScenarioInfo> scenarioInfos,
                                std::optional<std::set<EventKey>> reachableEvents,
                                std::optional<std::set<EventKey>> watchedEvents) = 0;
    // Opens the page; completes when it is shown.
    virtual tasks::Task<> ShowAsync() = 0;
};

}  // namespace vt
