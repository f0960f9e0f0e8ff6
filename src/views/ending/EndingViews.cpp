/*
 * Ties each ending component type to the string name it is registered under.
 */
#include "views/ending/EndingViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/ending/EndCreditRollView.hpp"
#include "views/ending/EndingListItem.hpp"
#include "views/ending/EndingListMonth.hpp"
#include "views/ending/EndingSelectCharacterPrefab.hpp"
#include "views/ending/EndingView.hpp"

namespace vt {

// The names are separate strings, so renaming a class leaves its registered name unchanged, while
// changing a string needs the scene files changed with it.
void RegisterEndingViews(engine::ComponentRegistry& registry) {
    registry.Register<EndCreditRollView>("EndCreditRollView");
    registry.Register<EndingView>("EndingView");
    registry.Register<EndingListMonth>("EndingListMonth");
    registry.Register<EndingListItem>("EndingListItem");
    registry.Register<EndingSelectCharacterPrefab>("EndingSelectCharacterPrefab");
}

}  // namespace vt
