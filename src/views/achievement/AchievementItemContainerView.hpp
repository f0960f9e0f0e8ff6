#pragma once
// The achievement list: one row per achievement, made from the row template
// under the container, and removed all at once when the screen is rebuilt.

#include <vector>

#include "adapters/presenters/achievement/IAchievementItemContainerView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/kit/Prefab.hpp"

namespace vt {

class AchievementItemPrefab;

class AchievementItemContainerView final : public engine::Component, public IAchievementItemContainerView {
public:
    rx::Observable<AchievementItem> Construct(const AchievementItem& content) override;
    void DestroyAll() override;

    std::size_t RowCount() const { return _prefabs.size(); }

    static void Describe(engine::ComponentType<AchievementItemContainerView>& type);

private:
    ui::Prefab _achievementItemPrefab;
    engine::ComponentHandle<AchievementItemPrefab> _item;
    std::vector<engine::ComponentHandle<AchievementItemPrefab>> _prefabs;
};

}  // namespace vt
