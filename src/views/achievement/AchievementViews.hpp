#pragma once
// Registers the achievements screen's component types under the names scene
// files use: AchievementItemContainerView, AchievementItemPrefab,
// AchievementMessageView, SystemEndingsItemContainerView,
// SystemEndingsItemPrefab, EndingTitleView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterAchievementViews(engine::ComponentRegistry& registry);

}  // namespace vt
