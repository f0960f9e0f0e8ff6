#pragma once
// Registers the character screens' component types under the names scene
// files use: CharacterListView, CharacterButtonView, CharacterDetailedView,
// EventListItemView, SectionButtonPrefab, EventSender.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterCharacterViews(engine::ComponentRegistry& registry);

}  // namespace vt
