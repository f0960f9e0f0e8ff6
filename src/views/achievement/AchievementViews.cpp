/*
 * Ties each component class of the achievements screen to a name in the registry it is given. The
 * names are plain strings, independent of the C++ identifiers: renaming a class leaves scene files
 * working, while changing a string here breaks the scenes that use it.
 */
#include "views/achievement/AchievementViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/achievement/AchievementItemContainerView.hpp"
#include "views/achievement/AchievementItemPrefab.hpp"
#include "views/achievement/AchievementMessageView.hpp"
#include "views/achievement/EndingTitleView.hpp"
#include "views/achievement/SystemEndingsItemContainerView.hpp"
#include "views/achievement/SystemEndingsItemPrefab.hpp"

namespace vt {

void RegisterAchievementViews(engine::ComponentRegistry& registry) {
    registry.Register<AchievementItemContainerView>("AchievementItemContainerView");
    registry.Register<AchievementItemPrefab>("AchievementItemPrefab");
    registry.Register<AchievementMessageView>("AchievementMessageView");
    registry.Register<SystemEndingsItemContainerView>("SystemEndingsItemContainerView");
    registry.Register<SystemEndingsItemPrefab>("SystemEndingsItemPrefab");
    registry.Register<EndingTitleView>("EndingTitleView");
}

}  // namespace vt
