/*
 * Makes the character screens' six component types known to the registry by name. Besides the
 * views themselves this covers the types spawned from prefabs: the detail view creates
 * EventListItemView rows, and each row creates its SectionButtonPrefab buttons.
 */
#include "views/character/CharacterViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/character/CharacterButtonView.hpp"
#include "views/character/CharacterDetailedView.hpp"
#include "views/character/CharacterListView.hpp"
#include "views/character/EventListItemView.hpp"
#include "views/character/EventSender.hpp"
#include "views/character/SectionButtonPrefab.hpp"

namespace vt {

void RegisterCharacterViews(engine::ComponentRegistry& registry) {
    registry.Register<CharacterListView>("CharacterListView");
    registry.Register<CharacterButtonView>("CharacterButtonView");
    registry.Register<CharacterDetailedView>("CharacterDetailedView");
    registry.Register<EventListItemView>("EventListItemView");
    registry.Register<SectionButtonPrefab>("SectionButtonPrefab");
    registry.Register<EventSender>("EventSender");
}

}  // namespace vt
