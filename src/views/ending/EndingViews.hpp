#pragma once
// Registers the ending screens' component types under the names scene files
// use: EndCreditRollView, EndingView, EndingListMonth, EndingListItem,
// EndingSelectCharacterPrefab.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterEndingViews(engine::ComponentRegistry& registry);

}  // namespace vt
